/* The attribute framework's run time as the generated category files see it,
 * reduced to the names they call, so that the tests can compile, link and run
 * those files without the framework itself. The declarations are as narrow as
 * the generated code's contract: the attribute cache is typed by a protocol
 * holding only the two messages the generated code sends it, so a generated
 * call to anything else draws a warning instead of compiling by luck. The
 * definitions are in KLStandInRuntime.m. */
#import <Foundation/Foundation.h>

@protocol KLStandInAttributeCache <NSObject>
- (id)objectForKey:(id)key;
- (void)setObject:(id)object forKey:(id)key;
@end

@interface KLAttributeCacheManager : NSObject
/* One cache for the whole process, as the framework keeps it. */
+ (id<KLStandInAttributeCache>)attributeCache;
@end

@interface NSObject (KLStandInAttributes)
/* An NSInvocation of the class method `selector` with the receiving class as
 * its target, ready to invoke. Raises NSInvalidArgumentException when the
 * class has no such class method, so a factory entry that names a missing
 * list creator fails where it is made. */
+ (NSInvocation *)KL_invocationForSelector:(SEL)selector;

/* The ends of the chain that generated factory methods reach through super:
 * a class without attributes of a kind has no factories for it, so the first
 * annotated class up the hierarchy starts a dictionary of its own. */
+ (NSMutableDictionary *)KL_attributesFactoriesForIvars;
+ (NSMutableDictionary *)KL_attributesFactoriesForProperties;
+ (NSMutableDictionary *)KL_attributesFactoriesForMethods;
@end
