#import "RTDerived.h"

@implementation RTDerived
@dynamic title;
@synthesize extra = _extra;
@end
