#import "Tabs.h"
 
@interface WRTabs(KLAttribute)
 
@end
 
@implementation WRTabs(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_WRTabs_property_tabbed {
    NSMutableArray *KL_attributes_list_WRTabs_property_tabbed = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_WRTabs_property_tabbed"];
    if (KL_attributes_list_WRTabs_property_tabbed != nil) {
        return KL_attributes_list_WRTabs_property_tabbed;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LandsWithTabs *attr1 = [[LandsWithTabs alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_WRTabs_property_tabbed = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_WRTabs_property_tabbed"];
    
    return KL_attributes_list_WRTabs_property_tabbed;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesWRTabsFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLWRTabsFactoriesForProperties"];
    if (attributesWRTabsFactoriesForPropertiesDict != nil) {
        return attributesWRTabsFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLWRTabsFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_WRTabs_property_tabbed)] forKey:@"tabbed"];
    attributesWRTabsFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesWRTabsFactoriesForPropertiesDict;
}


#pragma mark - 

@end
