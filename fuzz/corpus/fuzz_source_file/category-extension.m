#import "Person.h"

@interface Person ()
KL_ATTRIBUTE(PrivateAttribute)
@property (nonatomic, strong) NSMutableArray *items;
@end

@interface Person (Display)
KL_ATTRIBUTE(DisplayAttribute, format = @"%@ (%d)")
- (NSString *)displayName;
@end

@implementation Person
- (NSString *)displayName {
    return [NSString stringWithFormat:@"%@ (%ld)", self.name, (long)self.age];
}
@end
