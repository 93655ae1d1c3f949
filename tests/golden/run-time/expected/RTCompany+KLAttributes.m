#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTNamed.h"
#import "RTCompany.h"
#import <KELP/KELPCore.h>
 
@interface RTCompany(KLAttribute)
 
@end
 
@implementation RTCompany(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RTCompany_property_ceo {
    NSMutableArray *KL_attributes_list_RTCompany_property_ceo = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTCompany_property_ceo"];
    if (KL_attributes_list_RTCompany_property_ceo != nil) {
        return KL_attributes_list_RTCompany_property_ceo;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"ceo";
    [attributesArray addObject:attr1];

    KL_attributes_list_RTCompany_property_ceo = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTCompany_property_ceo"];
    
    return KL_attributes_list_RTCompany_property_ceo;
}

+ (NSArray *)KL_attributes_RTNamed_property_name {
    NSMutableArray *KL_attributes_list_RTNamed_property_name = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTNamed_property_name"];
    if (KL_attributes_list_RTNamed_property_name != nil) {
        return KL_attributes_list_RTNamed_property_name;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"protocol_name";
    [attributesArray addObject:attr1];

    RTRequiredAttribute *attr2 = [[RTRequiredAttribute alloc] init];
    [attributesArray addObject:attr2];

    KL_attributes_list_RTNamed_property_name = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTNamed_property_name"];
    
    return KL_attributes_list_RTNamed_property_name;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRTCompanyFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTCompanyFactoriesForProperties"];
    if (attributesRTCompanyFactoriesForPropertiesDict != nil) {
        return attributesRTCompanyFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTCompanyFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTCompany_property_ceo)] forKey:@"ceo"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTNamed_property_name)] forKey:@"name"];
    attributesRTCompanyFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRTCompanyFactoriesForPropertiesDict;
}


#pragma mark - 

@end
