#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTNamed.h"
#import "RTTeam.h"
#import <KELP/KELPCore.h>
 
@interface RTTeam(KLAttribute)
 
@end
 
@implementation RTTeam(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RTTeam_property_members {
    NSMutableArray *KL_attributes_list_RTTeam_property_members = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTTeam_property_members"];
    if (KL_attributes_list_RTTeam_property_members != nil) {
        return KL_attributes_list_RTTeam_property_members;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"members";
    [attributesArray addObject:attr1];

    KL_attributes_list_RTTeam_property_members = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTTeam_property_members"];
    
    return KL_attributes_list_RTTeam_property_members;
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
    NSMutableDictionary *attributesRTTeamFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTTeamFactoriesForProperties"];
    if (attributesRTTeamFactoriesForPropertiesDict != nil) {
        return attributesRTTeamFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTTeamFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTTeam_property_members)] forKey:@"members"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTNamed_property_name)] forKey:@"name"];
    attributesRTTeamFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRTTeamFactoriesForPropertiesDict;
}


#pragma mark - 

@end
