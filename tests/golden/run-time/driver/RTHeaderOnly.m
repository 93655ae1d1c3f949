#import "RTHeaderOnly.h"

@implementation RTHeaderOnly
@synthesize path = _path;
@end
