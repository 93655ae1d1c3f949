#import "Reasons.h"
#import <KELP/KELPCore.h>
 
@interface WRModel(KLAttribute)
 
@end
 
@implementation WRModel(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Ivars section)

+ (NSArray *)KL_attributes_WRModel_ivar__count {
    NSMutableArray *KL_attributes_list_WRModel_ivar__count = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_WRModel_ivar__count"];
    if (KL_attributes_list_WRModel_ivar__count != nil) {
        return KL_attributes_list_WRModel_ivar__count;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LandsOnIvar *attr1 = [[LandsOnIvar alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_WRModel_ivar__count = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_WRModel_ivar__count"];
    
    return KL_attributes_list_WRModel_ivar__count;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForIvars {
    NSMutableDictionary *attributesWRModelFactoriesForIvarsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLWRModelFactoriesForIvars"];
    if (attributesWRModelFactoriesForIvarsDict != nil) {
        return attributesWRModelFactoriesForIvarsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForIvars] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLWRModelFactoriesForIvars"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_WRModel_ivar__count)] forKey:@"_count"];
    attributesWRModelFactoriesForIvarsDict = dictionaryHolder;  
    
    return attributesWRModelFactoriesForIvarsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_WRModel_property_title {
    NSMutableArray *KL_attributes_list_WRModel_property_title = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_WRModel_property_title"];
    if (KL_attributes_list_WRModel_property_title != nil) {
        return KL_attributes_list_WRModel_property_title;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LandsOnProperty *attr1 = [[LandsOnProperty alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_WRModel_property_title = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_WRModel_property_title"];
    
    return KL_attributes_list_WRModel_property_title;
}

+ (NSArray *)KL_attributes_WRAdopted_property_adopted {
    NSMutableArray *KL_attributes_list_WRAdopted_property_adopted = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_WRAdopted_property_adopted"];
    if (KL_attributes_list_WRAdopted_property_adopted != nil) {
        return KL_attributes_list_WRAdopted_property_adopted;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LandsOnProtocolMember *attr1 = [[LandsOnProtocolMember alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_WRAdopted_property_adopted = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_WRAdopted_property_adopted"];
    
    return KL_attributes_list_WRAdopted_property_adopted;
}

+ (NSArray *)KL_attributes_WRInherited_property_inherited {
    NSMutableArray *KL_attributes_list_WRInherited_property_inherited = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_WRInherited_property_inherited"];
    if (KL_attributes_list_WRInherited_property_inherited != nil) {
        return KL_attributes_list_WRInherited_property_inherited;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LandsThroughAdoption *attr1 = [[LandsThroughAdoption alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_WRInherited_property_inherited = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_WRInherited_property_inherited"];
    
    return KL_attributes_list_WRInherited_property_inherited;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesWRModelFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLWRModelFactoriesForProperties"];
    if (attributesWRModelFactoriesForPropertiesDict != nil) {
        return attributesWRModelFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLWRModelFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_WRModel_property_title)] forKey:@"title"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_WRAdopted_property_adopted)] forKey:@"adopted"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_WRInherited_property_inherited)] forKey:@"inherited"];
    attributesWRModelFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesWRModelFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_WRModel_method_run_p0 {
    NSMutableArray *KL_attributes_list_WRModel_method_run_p0 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_WRModel_method_run_p0"];
    if (KL_attributes_list_WRModel_method_run_p0 != nil) {
        return KL_attributes_list_WRModel_method_run_p0;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LandsOnMethod *attr1 = [[LandsOnMethod alloc] init];
    attr1.KL_ATTRIBUTE = 1;
    [attributesArray addObject:attr1];

    KL_attributes_list_WRModel_method_run_p0 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_WRModel_method_run_p0"];
    
    return KL_attributes_list_WRModel_method_run_p0;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesWRModelFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLWRModelFactoriesForMethods"];
    if (attributesWRModelFactoriesForMethodsDict != nil) {
        return attributesWRModelFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLWRModelFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_WRModel_method_run_p0)] forKey:@"run"];
    attributesWRModelFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesWRModelFactoriesForMethodsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_WRModel = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_WRModel"];
    if (KL_attributes_list__class_WRModel != nil) {
        return KL_attributes_list__class_WRModel;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LandsOnClass *attr1 = [[LandsOnClass alloc] init];
    attr1.name = @"model";
    [attributesArray addObject:attr1];

    KL_attributes_list__class_WRModel = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_WRModel"];
    
    return KL_attributes_list__class_WRModel;
}

#pragma mark - 

@end
