/*
 * Annotates a class, a property that carries two attributes, and a method; the range attribute
 * sets two values, the label attribute none.
 */
#import <DemoKit/DemoKit.h>

KL_ATTRIBUTE(DemoClassAttribute, title = @"Demo")
@interface Foo : NSObject

KL_ATTRIBUTE(DemoRangeAttribute, minimum = 0, maximum = 10)
KL_ATTRIBUTE(DemoLabelAttribute)
@property (nonatomic, assign) NSInteger level;

KL_ATTRIBUTE(DemoActionAttribute)
- (void)runWithValue:(NSInteger)value;

@end
