// The attribute classes of the project; instance variables spelled out, as
// the gcc run time that the tests compile with needs them.
#import <Foundation/Foundation.h>

@interface RTKeyAttribute : NSObject {
    NSString *_key;
}
@property (nonatomic, copy) NSString *key;
@end

@interface RTRequiredAttribute : NSObject
@end

@interface RTActionAttribute : NSObject {
    NSString *_name;
}
@property (nonatomic, copy) NSString *name;
@end
