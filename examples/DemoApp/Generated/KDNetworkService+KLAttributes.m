#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "KDNetworkService.h"
#import <KELP/KELPCore.h>
 
@interface KDNetworkService(KLAttribute)
 
@end
 
@implementation KDNetworkService(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Ivars section)

+ (NSArray *)KL_attributes_KDNetworkService_ivar__session {
    NSMutableArray *KL_attributes_list_KDNetworkService_ivar__session = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDNetworkService_ivar__session"];
    if (KL_attributes_list_KDNetworkService_ivar__session != nil) {
        return KL_attributes_list_KDNetworkService_ivar__session;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    IgnoreAttribute *attr1 = [[IgnoreAttribute alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_KDNetworkService_ivar__session = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDNetworkService_ivar__session"];
    
    return KL_attributes_list_KDNetworkService_ivar__session;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForIvars {
    NSMutableDictionary *attributesKDNetworkServiceFactoriesForIvarsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDNetworkServiceFactoriesForIvars"];
    if (attributesKDNetworkServiceFactoriesForIvarsDict != nil) {
        return attributesKDNetworkServiceFactoriesForIvarsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForIvars] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDNetworkServiceFactoriesForIvars"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDNetworkService_ivar__session)] forKey:@"_session"];
    attributesKDNetworkServiceFactoriesForIvarsDict = dictionaryHolder;  
    
    return attributesKDNetworkServiceFactoriesForIvarsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_KDNetworkService_method_fetchPersonWithIdentifier_p2 {
    NSMutableArray *KL_attributes_list_KDNetworkService_method_fetchPersonWithIdentifier_p2 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDNetworkService_method_fetchPersonWithIdentifier_p2"];
    if (KL_attributes_list_KDNetworkService_method_fetchPersonWithIdentifier_p2 != nil) {
        return KL_attributes_list_KDNetworkService_method_fetchPersonWithIdentifier_p2;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    EndpointAttribute *attr1 = [[EndpointAttribute alloc] init];
    attr1.method = @"GET";
    attr1.path = @"/people/{id}";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDNetworkService_method_fetchPersonWithIdentifier_p2 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDNetworkService_method_fetchPersonWithIdentifier_p2"];
    
    return KL_attributes_list_KDNetworkService_method_fetchPersonWithIdentifier_p2;
}

+ (NSArray *)KL_attributes_KDNetworkService_method_submitOrder_p1 {
    NSMutableArray *KL_attributes_list_KDNetworkService_method_submitOrder_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDNetworkService_method_submitOrder_p1"];
    if (KL_attributes_list_KDNetworkService_method_submitOrder_p1 != nil) {
        return KL_attributes_list_KDNetworkService_method_submitOrder_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    EndpointAttribute *attr1 = [[EndpointAttribute alloc] init];
    attr1.method = @"POST";
    attr1.path = @"/orders";
    attr1.headers = @{@"Content-Type": @"application/json; charset=utf-8"};
    [attributesArray addObject:attr1];

    KL_attributes_list_KDNetworkService_method_submitOrder_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDNetworkService_method_submitOrder_p1"];
    
    return KL_attributes_list_KDNetworkService_method_submitOrder_p1;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesKDNetworkServiceFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDNetworkServiceFactoriesForMethods"];
    if (attributesKDNetworkServiceFactoriesForMethodsDict != nil) {
        return attributesKDNetworkServiceFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDNetworkServiceFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDNetworkService_method_fetchPersonWithIdentifier_p2)] forKey:@"fetchPersonWithIdentifier:completion:"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDNetworkService_method_submitOrder_p1)] forKey:@"submitOrder:"];
    attributesKDNetworkServiceFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesKDNetworkServiceFactoriesForMethodsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_KDNetworkService = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_KDNetworkService"];
    if (KL_attributes_list__class_KDNetworkService != nil) {
        return KL_attributes_list__class_KDNetworkService;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    
    ServiceAttribute *attr1 = [[ServiceAttribute alloc] init];
    attr1.baseURL = @"https://api.example.com/v1";
    attr1.timeout = 30.0;
    [attributesArray addObject:attr1];

    RetryPolicyAttribute *attr2 = [[RetryPolicyAttribute alloc] init];
    attr2.attempts = 3;
    attr2.delay = ^NSTimeInterval(NSUInteger attempt) { return pow(2.0, (double)attempt); };
    [attributesArray addObject:attr2];

    KL_attributes_list__class_KDNetworkService = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_KDNetworkService"];
    
    return KL_attributes_list__class_KDNetworkService;
}

#pragma mark - 

@end
