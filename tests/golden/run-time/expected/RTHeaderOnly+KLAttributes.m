#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTHeaderOnly.h"
 
@interface RTHeaderOnly(KLAttribute)
 
@end
 
@implementation RTHeaderOnly(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RTHeaderOnly_property_path {
    NSMutableArray *KL_attributes_list_RTHeaderOnly_property_path = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RTHeaderOnly_property_path"];
    if (KL_attributes_list_RTHeaderOnly_property_path != nil) {
        return KL_attributes_list_RTHeaderOnly_property_path;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTKeyAttribute *attr1 = [[RTKeyAttribute alloc] init];
    attr1.key = @"path";
    [attributesArray addObject:attr1];

    KL_attributes_list_RTHeaderOnly_property_path = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RTHeaderOnly_property_path"];
    
    return KL_attributes_list_RTHeaderOnly_property_path;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRTHeaderOnlyFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRTHeaderOnlyFactoriesForProperties"];
    if (attributesRTHeaderOnlyFactoriesForPropertiesDict != nil) {
        return attributesRTHeaderOnlyFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRTHeaderOnlyFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RTHeaderOnly_property_path)] forKey:@"path"];
    attributesRTHeaderOnlyFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRTHeaderOnlyFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_RTHeaderOnly = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_RTHeaderOnly"];
    if (KL_attributes_list__class_RTHeaderOnly != nil) {
        return KL_attributes_list__class_RTHeaderOnly;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RTRequiredAttribute *attr1 = [[RTRequiredAttribute alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list__class_RTHeaderOnly = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_RTHeaderOnly"];
    
    return KL_attributes_list__class_RTHeaderOnly;
}

#pragma mark - 

@end
