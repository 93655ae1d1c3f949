#import "RTTeam.h"

@implementation RTTeam
@synthesize name = _name;
@synthesize members = _members;
@end
