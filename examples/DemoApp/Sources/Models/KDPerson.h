//
//  KDPerson.h
//  DemoApp
//

#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "KDSerializable.h"

@class KDAddress;

KL_ATTRIBUTE(EntityAttribute, table = @"people")
@interface KDPerson : NSObject <KDSerializable, NSCopying> {
    KL_ATTRIBUTE(IgnoreAttribute)
    NSUInteger _cachedHash;
    KL_ATTRIBUTE(JSONKeyAttribute, key = @"nick")
    NSString *_nickname;
}

// NSMakeRange takes a start and a length: (1, 128) covers 1 to 128 and leaves out 0.
KL_ATTRIBUTE(JSONKeyAttribute, key = @"full_name")
KL_ATTRIBUTE(ValidationRangeAttribute, range = NSMakeRange(1, 128))
@property (nonatomic, copy) NSString *name;

KL_ATTRIBUTE(JSONKeyAttribute, key = @"home_address")
@property (nonatomic, strong) KDAddress *address;

// The block relies on integerValue, which both NSString and NSNumber answer: @"42" gives @42,
// while text without a leading number and nil both give @0.
KL_ATTRIBUTE(TransformAttribute, transform = ^id(id value) { return @([value integerValue]); })
@property (nonatomic, assign) NSInteger age;

KL_ATTRIBUTE(ActionAttribute, title = @"Greet")
- (void)greetPerson:(KDPerson *)other withText:(NSString *)text;

+ (instancetype)personWithName:(NSString *)name;

@end
