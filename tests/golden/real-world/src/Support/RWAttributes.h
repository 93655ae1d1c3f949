// The attribute classes the project annotates with, and the framework whose
// macro annotates.
#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>

NS_ASSUME_NONNULL_BEGIN

@interface RWJSONKey : NSObject
@property (nonatomic, copy) NSString *key;
@end

@interface RWIgnored : NSObject
@end

@interface RWEndpoint : NSObject
@property (nonatomic, copy) NSString *path;
@property (nonatomic, assign) NSInteger retries;
@end

@interface RWValidated : NSObject
@property (nonatomic, assign) NSInteger maximum;
@end

NS_ASSUME_NONNULL_END
