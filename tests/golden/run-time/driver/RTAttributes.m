#import "RTAttributes.h"

@implementation RTKeyAttribute
@synthesize key = _key;
- (NSString *)description {
    return [NSString stringWithFormat:@"Key(%@)", _key];
}
@end

@implementation RTRequiredAttribute
- (NSString *)description {
    return @"Required";
}
@end

@implementation RTActionAttribute
@synthesize name = _name;
- (NSString *)description {
    return [NSString stringWithFormat:@"Action(%@)", _name];
}
@end
