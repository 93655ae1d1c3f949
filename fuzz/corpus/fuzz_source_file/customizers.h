/* Stacks annotations whose arguments hold nested calls, a block and quoted commas, next to others
   with empty or missing arguments. */
@interface Shape : NSObject
KL_ATTRIBUTE(RangeAttribute, range = NSMakeRange(1, 2), values = @[@"p", @"q"], block = ^{ return @"z"; })
@property (nonatomic) NSRange range;
KL_ATTRIBUTE(Foo, a = f(1, g(2, 3)), b = 2)
KL_ATTRIBUTE(Foo, c = @{@"k": @"v, w"})
KL_ATTRIBUTE(Bar, )
KL_ATTRIBUTE(Baz,,a)
KL_ATTRIBUTE()
- (void)draw;
@end
