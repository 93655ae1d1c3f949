#import "RTBase.h"
#import "RTDerived.h"
#import <KELP/KELPCore.h>
 
@interface RTDerived(KLAttribute)
 
@end
 
@implementation RTDerived(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RTDerived_property_title {
    NSMutableArray *KL_attributes_list_RTDerived_property_title = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTDerived_property_title"];
    if (KL_attributes_list_RTDerived_property_title != nil) {
        return KL_attributes_list_RTDerived_property_title;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"derived_title";
    [attributesArray addObject:attr1];

    KL_attributes_list_RTDerived_property_title = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTDerived_property_title"];
    
    return KL_attributes_list_RTDerived_property_title;
}

+ (NSArray *)KL_attributes_RTDerived_property_extra {
    NSMutableArray *KL_attributes_list_RTDerived_property_extra = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTDerived_property_extra"];
    if (KL_attributes_list_RTDerived_property_extra != nil) {
        return KL_attributes_list_RTDerived_property_extra;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTRequiredAttribute *attr1 = [[RTRequiredAttribute alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RTDerived_property_extra = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTDerived_property_extra"];
    
    return KL_attributes_list_RTDerived_property_extra;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRTDerivedFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTDerivedFactoriesForProperties"];
    if (attributesRTDerivedFactoriesForPropertiesDict != nil) {
        return attributesRTDerivedFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTDerivedFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTDerived_property_title)] forKey:@"title"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTDerived_property_extra)] forKey:@"extra"];
    attributesRTDerivedFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRTDerivedFactoriesForPropertiesDict;
}


#pragma mark - 

@end
