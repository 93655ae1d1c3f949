/*
 * Marks an instance variable, a property and a method of one class, each with one attribute that
 * sets one value.
 */
#import <Foundation/Foundation.h>
#import "RTAttributes.h"

@interface RTBase : NSObject {
    KL_ATTRIBUTE(RTKeyAttribute, key = @"counter")
    NSInteger _counter;
    NSString *_title;
}

KL_ATTRIBUTE(RTKeyAttribute, key = @"base_title")
@property (nonatomic, copy) NSString *title;

KL_ATTRIBUTE(RTActionAttribute, name = @"reset")
- (void)resetWithValue:(NSInteger)value;

@end
