#import "RTBase.h"

@implementation RTBase
@synthesize title = _title;
- (void)resetWithValue:(NSInteger)value {
    _counter = value;
}
@end
