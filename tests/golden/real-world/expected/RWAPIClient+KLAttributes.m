#import <Foundation/Foundation.h>
#import "RWAttributes.h"
#import "RWAPIClient.h"
 
@interface RWAPIClient(KLAttribute)
 
@end
 
@implementation RWAPIClient(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RWAPIClient_property_baseURL {
    NSMutableArray *KL_attributes_list_RWAPIClient_property_baseURL = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_property_baseURL"];
    if (KL_attributes_list_RWAPIClient_property_baseURL != nil) {
        return KL_attributes_list_RWAPIClient_property_baseURL;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"base_url";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_property_baseURL = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_property_baseURL"];
    
    return KL_attributes_list_RWAPIClient_property_baseURL;
}

+ (NSArray *)KL_attributes_RWAPIClient_property_timeout {
    NSMutableArray *KL_attributes_list_RWAPIClient_property_timeout = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_property_timeout"];
    if (KL_attributes_list_RWAPIClient_property_timeout != nil) {
        return KL_attributes_list_RWAPIClient_property_timeout;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"timeout";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_property_timeout = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_property_timeout"];
    
    return KL_attributes_list_RWAPIClient_property_timeout;
}

+ (NSArray *)KL_attributes_RWAPIClient_property_progressHandler {
    NSMutableArray *KL_attributes_list_RWAPIClient_property_progressHandler = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_property_progressHandler"];
    if (KL_attributes_list_RWAPIClient_property_progressHandler != nil) {
        return KL_attributes_list_RWAPIClient_property_progressHandler;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_property_progressHandler = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_property_progressHandler"];
    
    return KL_attributes_list_RWAPIClient_property_progressHandler;
}

+ (NSArray *)KL_attributes_RWAPIClient_property_completion {
    NSMutableArray *KL_attributes_list_RWAPIClient_property_completion = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_property_completion"];
    if (KL_attributes_list_RWAPIClient_property_completion != nil) {
        return KL_attributes_list_RWAPIClient_property_completion;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_property_completion = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_property_completion"];
    
    return KL_attributes_list_RWAPIClient_property_completion;
}

+ (NSArray *)KL_attributes_RWAPIClient_property_legacyToken {
    NSMutableArray *KL_attributes_list_RWAPIClient_property_legacyToken = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_property_legacyToken"];
    if (KL_attributes_list_RWAPIClient_property_legacyToken != nil) {
        return KL_attributes_list_RWAPIClient_property_legacyToken;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"legacy";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_property_legacyToken = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_property_legacyToken"];
    
    return KL_attributes_list_RWAPIClient_property_legacyToken;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRWAPIClientFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRWAPIClientFactoriesForProperties"];
    if (attributesRWAPIClientFactoriesForPropertiesDict != nil) {
        return attributesRWAPIClientFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRWAPIClientFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_property_baseURL)] forKey:@"baseURL"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_property_timeout)] forKey:@"timeout"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_property_progressHandler)] forKey:@"progressHandler"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_property_completion)] forKey:@"completion"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_property_legacyToken)] forKey:@"legacyToken"];
    attributesRWAPIClientFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRWAPIClientFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_RWAPIClient_method_initWithBaseURL_p1 {
    NSMutableArray *KL_attributes_list_RWAPIClient_method_initWithBaseURL_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_method_initWithBaseURL_p1"];
    if (KL_attributes_list_RWAPIClient_method_initWithBaseURL_p1 != nil) {
        return KL_attributes_list_RWAPIClient_method_initWithBaseURL_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWEndpoint *attr1 = [[RWEndpoint alloc] init];
    attr1.path = @"/init";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_method_initWithBaseURL_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_method_initWithBaseURL_p1"];
    
    return KL_attributes_list_RWAPIClient_method_initWithBaseURL_p1;
}

+ (NSArray *)KL_attributes_RWAPIClient_method_fetchUsersMatching_p2 {
    NSMutableArray *KL_attributes_list_RWAPIClient_method_fetchUsersMatching_p2 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_method_fetchUsersMatching_p2"];
    if (KL_attributes_list_RWAPIClient_method_fetchUsersMatching_p2 != nil) {
        return KL_attributes_list_RWAPIClient_method_fetchUsersMatching_p2;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWEndpoint *attr1 = [[RWEndpoint alloc] init];
    attr1.path = @"/users";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_method_fetchUsersMatching_p2 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_method_fetchUsersMatching_p2"];
    
    return KL_attributes_list_RWAPIClient_method_fetchUsersMatching_p2;
}

+ (NSArray *)KL_attributes_RWAPIClient_method_handlerForCode_p1 {
    NSMutableArray *KL_attributes_list_RWAPIClient_method_handlerForCode_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_method_handlerForCode_p1"];
    if (KL_attributes_list_RWAPIClient_method_handlerForCode_p1 != nil) {
        return KL_attributes_list_RWAPIClient_method_handlerForCode_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWEndpoint *attr1 = [[RWEndpoint alloc] init];
    attr1.path = @"/handlers";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_method_handlerForCode_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_method_handlerForCode_p1"];
    
    return KL_attributes_list_RWAPIClient_method_handlerForCode_p1;
}

+ (NSArray *)KL_attributes_RWAPIClient_method_addValues_p2 {
    NSMutableArray *KL_attributes_list_RWAPIClient_method_addValues_p2 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWAPIClient_method_addValues_p2"];
    if (KL_attributes_list_RWAPIClient_method_addValues_p2 != nil) {
        return KL_attributes_list_RWAPIClient_method_addValues_p2;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWValidated *attr1 = [[RWValidated alloc] init];
    attr1.maximum = 16;
    [attributesArray addObject:attr1];

    KL_attributes_list_RWAPIClient_method_addValues_p2 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWAPIClient_method_addValues_p2"];
    
    return KL_attributes_list_RWAPIClient_method_addValues_p2;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesRWAPIClientFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRWAPIClientFactoriesForMethods"];
    if (attributesRWAPIClientFactoriesForMethodsDict != nil) {
        return attributesRWAPIClientFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRWAPIClientFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_method_initWithBaseURL_p1)] forKey:@"initWithBaseURL:"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_method_fetchUsersMatching_p2)] forKey:@"fetchUsersMatching:completion:"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_method_handlerForCode_p1)] forKey:@"handlerForCode:"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWAPIClient_method_addValues_p2)] forKey:@"addValues:count:"];
    attributesRWAPIClientFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesRWAPIClientFactoriesForMethodsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_RWAPIClient = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_RWAPIClient"];
    if (KL_attributes_list__class_RWAPIClient != nil) {
        return KL_attributes_list__class_RWAPIClient;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWEndpoint *attr1 = [[RWEndpoint alloc] init];
    attr1.path = @"/v2";
    attr1.retries = 3;
    [attributesArray addObject:attr1];

    KL_attributes_list__class_RWAPIClient = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_RWAPIClient"];
    
    return KL_attributes_list__class_RWAPIClient;
}

#pragma mark - 

@end
