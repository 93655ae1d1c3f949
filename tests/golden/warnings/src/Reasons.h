/*
 * Collects places where the annotation macro can stand: in comments, a directive and a string,
 * before protocols, classes and members, with differently formed arguments, and outside a
 * declaration. WRModel adopts WRAdopted directly but reaches WRUnadopted only through WRInherited,
 * so the protocols differ in how the class comes to them.
 */
#import <Foundation/Foundation.h>

// Not code, so no line: KL_ATTRIBUTE(InComment, x = 1)
/* KL_ATTRIBUTE(InBlockComment) */
#define WR_MARK KL_ATTRIBUTE(InDirective)
// The macro text is string content here, so it annotates no declaration.
static NSString *const kWRText = @"KL_ATTRIBUTE(InString)";

@protocol WRAdopted <NSObject>
KL_ATTRIBUTE(LandsOnProtocolMember)
@property (nonatomic) NSInteger adopted;
@end

KL_ATTRIBUTE(OnUnadoptedProtocol)
@protocol WRUnadopted <NSObject>
KL_ATTRIBUTE(OnUnadoptedMember, title = @"t")
- (void)unadopted;
@end

// Adopted by a class, but the protocol it adopts is not followed.
@protocol WRInherited <WRUnadopted>
KL_ATTRIBUTE(LandsThroughAdoption)
@property (nonatomic) NSInteger inherited;
@end

KL_ATTRIBUTE(OnForward)
@protocol WRForward;

KL_ATTRIBUTE(LandsOnClass, name = @"model")
@interface WRModel : NSObject <WRAdopted, WRInherited> {
@private
    KL_ATTRIBUTE(LandsOnIvar)
    NSInteger _count;
}
KL_ATTRIBUTE(LandsOnProperty) @property (nonatomic, copy) NSString *title;
KL_ATTRIBUTE(Bad.Name, x = 1)
@property (nonatomic) NSInteger badClassName;
KL_ATTRIBUTE(, x = 1)
@property (nonatomic) NSInteger emptyClassName;
KL_ATTRIBUTE
@property (nonatomic) NSInteger noList;
KL_ATTRIBUTE(OnBadName)
@property (nonatomic) NSInteger 2fast;
// The macro's own name appears again inside the argument list, and the method follows on the same
// line.
KL_ATTRIBUTE(LandsOnMethod, KL_ATTRIBUTE = 1) - (void)run;
@end

KL_ATTRIBUTE(OutsideAnyHolder)
- (void)orphan;

KL_ATTRIBUTE(OnUnclosed)
@interface WRUnclosed : NSObject
KL_ATTRIBUTE(InUnclosed)
@property (nonatomic) NSInteger lost;

@interface WRAfter : NSObject
@end

KL_ATTRIBUTE(AtTheEnd, x = 1)
