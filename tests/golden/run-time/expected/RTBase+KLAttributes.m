#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTBase.h"
#import <KELP/KELPCore.h>
 
@interface RTBase(KLAttribute)
 
@end
 
@implementation RTBase(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Ivars section)

+ (NSArray *)KL_attributes_RTBase_ivar__counter {
    NSMutableArray *KL_attributes_list_RTBase_ivar__counter = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTBase_ivar__counter"];
    if (KL_attributes_list_RTBase_ivar__counter != nil) {
        return KL_attributes_list_RTBase_ivar__counter;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"counter";
    [attributesArray addObject:attr1];

    KL_attributes_list_RTBase_ivar__counter = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTBase_ivar__counter"];
    
    return KL_attributes_list_RTBase_ivar__counter;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForIvars {
    NSMutableDictionary *attributesRTBaseFactoriesForIvarsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTBaseFactoriesForIvars"];
    if (attributesRTBaseFactoriesForIvarsDict != nil) {
        return attributesRTBaseFactoriesForIvarsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForIvars] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTBaseFactoriesForIvars"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTBase_ivar__counter)] forKey:@"_counter"];
    attributesRTBaseFactoriesForIvarsDict = dictionaryHolder;  
    
    return attributesRTBaseFactoriesForIvarsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RTBase_property_title {
    NSMutableArray *KL_attributes_list_RTBase_property_title = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTBase_property_title"];
    if (KL_attributes_list_RTBase_property_title != nil) {
        return KL_attributes_list_RTBase_property_title;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"base_title";
    [attributesArray addObject:attr1];

    KL_attributes_list_RTBase_property_title = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTBase_property_title"];
    
    return KL_attributes_list_RTBase_property_title;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRTBaseFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTBaseFactoriesForProperties"];
    if (attributesRTBaseFactoriesForPropertiesDict != nil) {
        return attributesRTBaseFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTBaseFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTBase_property_title)] forKey:@"title"];
    attributesRTBaseFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRTBaseFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_RTBase_method_resetWithValue_p1 {
    NSMutableArray *KL_attributes_list_RTBase_method_resetWithValue_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTBase_method_resetWithValue_p1"];
    if (KL_attributes_list_RTBase_method_resetWithValue_p1 != nil) {
        return KL_attributes_list_RTBase_method_resetWithValue_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTActionAttribute *attr1 = [[RTActionAttribute alloc] init];
    attr1.name = @"reset";
    [attributesArray addObject:attr1];

    KL_attributes_list_RTBase_method_resetWithValue_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTBase_method_resetWithValue_p1"];
    
    return KL_attributes_list_RTBase_method_resetWithValue_p1;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesRTBaseFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTBaseFactoriesForMethods"];
    if (attributesRTBaseFactoriesForMethodsDict != nil) {
        return attributesRTBaseFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTBaseFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTBase_method_resetWithValue_p1)] forKey:@"resetWithValue:"];
    attributesRTBaseFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesRTBaseFactoriesForMethodsDict;
}


#pragma mark - 

@end
