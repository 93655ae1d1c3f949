#import "RTCompany.h"

@implementation RTCompany
@synthesize name = _name;
@synthesize ceo = _ceo;
@end
