#import "Foo.h"

@implementation Foo

- (void)runWithValue:(NSInteger)value {
    self.level = value;
}

@end
