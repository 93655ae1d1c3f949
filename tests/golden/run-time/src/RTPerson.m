#import "RTPerson.h"

@implementation RTPerson
@synthesize name = _name;
@end
