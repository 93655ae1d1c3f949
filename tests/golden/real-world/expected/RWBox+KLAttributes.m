#import <Foundation/Foundation.h>
#import "RWAttributes.h"
#import "RWBox.h"
 
@interface RWBox(KLAttribute)
 
@end
 
@implementation RWBox(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RWBox_property_contents {
    NSMutableArray *KL_attributes_list_RWBox_property_contents = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWBox_property_contents"];
    if (KL_attributes_list_RWBox_property_contents != nil) {
        return KL_attributes_list_RWBox_property_contents;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"contents";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWBox_property_contents = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWBox_property_contents"];
    
    return KL_attributes_list_RWBox_property_contents;
}

+ (NSArray *)KL_attributes_RWBox_property_observers {
    NSMutableArray *KL_attributes_list_RWBox_property_observers = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWBox_property_observers"];
    if (KL_attributes_list_RWBox_property_observers != nil) {
        return KL_attributes_list_RWBox_property_observers;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWBox_property_observers = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWBox_property_observers"];
    
    return KL_attributes_list_RWBox_property_observers;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRWBoxFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRWBoxFactoriesForProperties"];
    if (attributesRWBoxFactoriesForPropertiesDict != nil) {
        return attributesRWBoxFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRWBoxFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWBox_property_contents)] forKey:@"contents"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWBox_property_observers)] forKey:@"observers"];
    attributesRWBoxFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRWBoxFactoriesForPropertiesDict;
}


#pragma mark - 

@end
