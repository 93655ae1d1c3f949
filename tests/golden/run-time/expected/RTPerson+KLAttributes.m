#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTNamed.h"
#import "RTPerson.h"
#import <KELP/KELPCore.h>
 
@interface RTPerson(KLAttribute)
 
@end
 
@implementation RTPerson(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RTPerson_property_name {
    NSMutableArray *KL_attributes_list_RTPerson_property_name = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTPerson_property_name"];
    if (KL_attributes_list_RTPerson_property_name != nil) {
        return KL_attributes_list_RTPerson_property_name;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"protocol_name";
    attr1.key = @"person_name";
    [attributesArray addObject:attr1];

    RTRequiredAttribute *attr2 = [[RTRequiredAttribute alloc] init];
    [attributesArray addObject:attr2];

    KL_attributes_list_RTPerson_property_name = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTPerson_property_name"];
    
    return KL_attributes_list_RTPerson_property_name;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRTPersonFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTPersonFactoriesForProperties"];
    if (attributesRTPersonFactoriesForPropertiesDict != nil) {
        return attributesRTPersonFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTPersonFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTPerson_property_name)] forKey:@"name"];
    attributesRTPersonFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRTPersonFactoriesForPropertiesDict;
}


#pragma mark - 

@end
