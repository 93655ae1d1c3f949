#import <Foundation/Foundation.h>
#import "RWAttributes.h"

NS_ASSUME_NONNULL_BEGIN

// A generic container: its parameter list is not a protocol list.
@interface RWBox<__covariant ObjectType> : NSObject <NSCopying>

KL_ATTRIBUTE(RWJSONKey, key = @"contents")
@property (nonatomic, strong, nullable) ObjectType contents;

KL_ATTRIBUTE(RWIgnored)
@property (nonatomic, copy) NSArray<void (^)(ObjectType value)> *observers;

@end

NS_ASSUME_NONNULL_END
