#import "Engine.h"

@implementation Engine
{
    KL_ATTRIBUTE(FieldAttribute)
    int _state;
}
@synthesize speed = _speed;
- (void)start {
    if (_state == 0) { [self run:@[@1, @2] options:@{@"a": @YES}]; }
    dispatch_async(dispatch_get_main_queue(), ^{ self->_state = 1; });
}
@end
