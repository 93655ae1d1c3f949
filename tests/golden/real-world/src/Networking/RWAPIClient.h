//
//  RWAPIClient.h
//  A client header as frameworks ship it: usable from C++, nullability
//  audited, availability on its newer members.
//

#import <Foundation/Foundation.h>
#import "RWAttributes.h"

NS_ASSUME_NONNULL_BEGIN

#ifdef __cplusplus
extern "C" {
#endif

// Hides the block type behind a plain name, so the property using it below shows no caret.
typedef void (^RWCompletion)(NSData * _Nullable data, NSError * _Nullable error);

extern NSString * const RWAPIClientErrorDomain;

#ifdef __cplusplus
}
#endif

// Expands to an attribute that takes its message in nested parentheses.
#define RW_DEPRECATED(message) __attribute__((deprecated(message)))

// Another macro stands between this annotation and the @interface it belongs to.
KL_ATTRIBUTE(RWEndpoint, path = @"/v2", retries = 3)
NS_SWIFT_NAME(APIClient)
@interface RWAPIClient : NSObject <NSCopying>

KL_ATTRIBUTE(RWJSONKey, key = @"base_url")
@property (nonatomic, copy, readonly) NSURL *baseURL;

// The availability macro follows the property's name, so the name is not the last word before the
// semicolon.
KL_ATTRIBUTE(RWJSONKey, key = @"timeout")
@property (nonatomic, assign) NSTimeInterval timeout API_AVAILABLE(ios(13.0), macos(10.15));

// In a block property the name sits inside the type, after the caret.
KL_ATTRIBUTE(RWIgnored)
@property (nonatomic, copy, nullable) void (^progressHandler)(double fraction);

KL_ATTRIBUTE(RWIgnored)
@property (nonatomic, copy, nullable) RWCompletion completion NS_SWIFT_NAME(onCompletion);

KL_ATTRIBUTE(RWJSONKey, key = @"legacy")
@property (nonatomic, copy, nullable) NSString *legacyToken RW_DEPRECATED("use token");

KL_ATTRIBUTE(RWEndpoint, path = @"/init")
- initWithBaseURL:(NSURL *)baseURL;

KL_ATTRIBUTE(RWEndpoint, path = @"/users")
- (void)fetchUsersMatching:(NSString *)query
                completion:(void (^)(NSArray<NSString *> * _Nullable users, NSError * _Nullable error))completion;

// The return type is itself a block, so parentheses nest before the method's name.
KL_ATTRIBUTE(RWEndpoint, path = @"/handlers")
+ (void (^)(int))handlerForCode:(NSInteger)code;

// The nullability mark stands inside the array brackets of the parameter's type.
KL_ATTRIBUTE(RWValidated, maximum = 16)
- (void)addValues:(const int32_t [_Nullable])values count:(NSUInteger)count;

@end

NS_ASSUME_NONNULL_END
