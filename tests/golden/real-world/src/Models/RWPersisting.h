/*
 * Puts an options typedef inside the protocol's body, so annotated members follow a declaration
 * that is neither a property nor a method.
 */
#import <Foundation/Foundation.h>
#import "RWAttributes.h"

NS_ASSUME_NONNULL_BEGIN

@protocol RWPersisting <NSObject>

typedef NS_OPTIONS(NSUInteger, RWPersistingOptions) {
    RWPersistingOptionsNone = 0,
    RWPersistingOptionsCompress = 1 << 0,
};

KL_ATTRIBUTE(RWJSONKey, key = @"id")
@property (nonatomic, copy, readonly) NSString *identifier;

KL_ATTRIBUTE(RWIgnored)
- (BOOL)saveWithOptions:(RWPersistingOptions)options;

@end

NS_ASSUME_NONNULL_END
