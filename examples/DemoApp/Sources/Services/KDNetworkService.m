//
//  KDNetworkService.m
//  DemoApp
//

#import "KDNetworkService.h"

@implementation KDNetworkService

+ (instancetype)sharedService {
    static KDNetworkService *service;
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        service = [[KDNetworkService alloc] init];
    });
    return service;
}

- (void)fetchPersonWithIdentifier:(NSString *)identifier completion:(void (^)(NSDictionary *json, NSError *error))completion {
    NSString *path = [@"/people/" stringByAppendingString:identifier];
    NSLog(@"GET %@", path);
    completion(@{}, nil);
}

- (void)submitOrder:(NSDictionary *)order {
    NSLog(@"POST /orders %@", order);
}

@end
