//
//  KDNetworkService.h
//  DemoApp
//

#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>

// The delay doubles with the attempt number: pow(2.0, attempt) gives 1, 2 and 4 seconds for
// attempt 0, 1 and 2.
KL_ATTRIBUTE(ServiceAttribute, baseURL = @"https://api.example.com/v1", timeout = 30.0)
KL_ATTRIBUTE(RetryPolicyAttribute, attempts = 3, delay = ^NSTimeInterval(NSUInteger attempt) { return pow(2.0, (double)attempt); })
@interface KDNetworkService : NSObject {
    KL_ATTRIBUTE(IgnoreAttribute)
    NSURLSession *_session;
    NSOperationQueue *_queue;
}

+ (instancetype)sharedService;

KL_ATTRIBUTE(EndpointAttribute, method = @"GET", path = @"/people/{id}")
- (void)fetchPersonWithIdentifier:(NSString *)identifier completion:(void (^)(NSDictionary *json, NSError *error))completion;

// With a void result and no completion block, the call itself tells its caller nothing about the
// outcome of the request.
KL_ATTRIBUTE(EndpointAttribute, method = @"POST", path = @"/orders", headers = @{@"Content-Type": @"application/json; charset=utf-8"})
- (void)submitOrder:(NSDictionary *)order;

@end
