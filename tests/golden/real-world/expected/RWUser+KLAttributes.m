#import <Foundation/Foundation.h>
#import "RWAttributes.h"
#import "RWPersisting.h"
#import "RWUser.h"
#import <KELP/KELPCore.h>
#import <KELP/KELPCore.h>
 
@interface RWUser(KLAttribute)
 
@end
 
@implementation RWUser(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Ivars section)

+ (NSArray *)KL_attributes_RWUser_ivar__deviceName {
    NSMutableArray *KL_attributes_list_RWUser_ivar__deviceName = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_ivar__deviceName"];
    if (KL_attributes_list_RWUser_ivar__deviceName != nil) {
        return KL_attributes_list_RWUser_ivar__deviceName;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_ivar__deviceName = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_ivar__deviceName"];
    
    return KL_attributes_list_RWUser_ivar__deviceName;
}

+ (NSArray *)KL_attributes_RWUser_ivar__hostName {
    NSMutableArray *KL_attributes_list_RWUser_ivar__hostName = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_ivar__hostName"];
    if (KL_attributes_list_RWUser_ivar__hostName != nil) {
        return KL_attributes_list_RWUser_ivar__hostName;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_ivar__hostName = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_ivar__hostName"];
    
    return KL_attributes_list_RWUser_ivar__hostName;
}

+ (NSArray *)KL_attributes_RWUser_ivar__initials {
    NSMutableArray *KL_attributes_list_RWUser_ivar__initials = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_ivar__initials"];
    if (KL_attributes_list_RWUser_ivar__initials != nil) {
        return KL_attributes_list_RWUser_ivar__initials;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWValidated *attr1 = [[RWValidated alloc] init];
    attr1.maximum = 16;
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_ivar__initials = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_ivar__initials"];
    
    return KL_attributes_list_RWUser_ivar__initials;
}

+ (NSArray *)KL_attributes_RWUser_ivar__changeHandler {
    NSMutableArray *KL_attributes_list_RWUser_ivar__changeHandler = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_ivar__changeHandler"];
    if (KL_attributes_list_RWUser_ivar__changeHandler != nil) {
        return KL_attributes_list_RWUser_ivar__changeHandler;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_ivar__changeHandler = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_ivar__changeHandler"];
    
    return KL_attributes_list_RWUser_ivar__changeHandler;
}

+ (NSArray *)KL_attributes_RWUser_ivar__version {
    NSMutableArray *KL_attributes_list_RWUser_ivar__version = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_ivar__version"];
    if (KL_attributes_list_RWUser_ivar__version != nil) {
        return KL_attributes_list_RWUser_ivar__version;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_ivar__version = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_ivar__version"];
    
    return KL_attributes_list_RWUser_ivar__version;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForIvars {
    NSMutableDictionary *attributesRWUserFactoriesForIvarsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRWUserFactoriesForIvars"];
    if (attributesRWUserFactoriesForIvarsDict != nil) {
        return attributesRWUserFactoriesForIvarsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForIvars] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRWUserFactoriesForIvars"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_ivar__deviceName)] forKey:@"_deviceName"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_ivar__hostName)] forKey:@"_hostName"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_ivar__initials)] forKey:@"_initials"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_ivar__changeHandler)] forKey:@"_changeHandler"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_ivar__version)] forKey:@"_version"];
    attributesRWUserFactoriesForIvarsDict = dictionaryHolder;  
    
    return attributesRWUserFactoriesForIvarsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_RWUser_property_name {
    NSMutableArray *KL_attributes_list_RWUser_property_name = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_property_name"];
    if (KL_attributes_list_RWUser_property_name != nil) {
        return KL_attributes_list_RWUser_property_name;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"name";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_property_name = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_property_name"];
    
    return KL_attributes_list_RWUser_property_name;
}

+ (NSArray *)KL_attributes_RWUser_property_avatar {
    NSMutableArray *KL_attributes_list_RWUser_property_avatar = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_property_avatar"];
    if (KL_attributes_list_RWUser_property_avatar != nil) {
        return KL_attributes_list_RWUser_property_avatar;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"avatar";
    attr1.key = @"avatar_url";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_property_avatar = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_property_avatar"];
    
    return KL_attributes_list_RWUser_property_avatar;
}

+ (NSArray *)KL_attributes_RWUser_property_value$raw {
    NSMutableArray *KL_attributes_list_RWUser_property_value$raw = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_property_value$raw"];
    if (KL_attributes_list_RWUser_property_value$raw != nil) {
        return KL_attributes_list_RWUser_property_value$raw;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"raw";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_property_value$raw = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_property_value$raw"];
    
    return KL_attributes_list_RWUser_property_value$raw;
}

+ (NSArray *)KL_attributes_RWUser_property_identifier {
    NSMutableArray *KL_attributes_list_RWUser_property_identifier = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_property_identifier"];
    if (KL_attributes_list_RWUser_property_identifier != nil) {
        return KL_attributes_list_RWUser_property_identifier;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"id";
    attr1.key = @"uid";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_property_identifier = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_property_identifier"];
    
    return KL_attributes_list_RWUser_property_identifier;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesRWUserFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRWUserFactoriesForProperties"];
    if (attributesRWUserFactoriesForPropertiesDict != nil) {
        return attributesRWUserFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRWUserFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_property_name)] forKey:@"name"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_property_avatar)] forKey:@"avatar"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_property_value$raw)] forKey:@"value$raw"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_property_identifier)] forKey:@"identifier"];
    attributesRWUserFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesRWUserFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_RWUser_method_initWithName_p1 {
    NSMutableArray *KL_attributes_list_RWUser_method_initWithName_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWUser_method_initWithName_p1"];
    if (KL_attributes_list_RWUser_method_initWithName_p1 != nil) {
        return KL_attributes_list_RWUser_method_initWithName_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWEndpoint *attr1 = [[RWEndpoint alloc] init];
    attr1.path = @"/me";
    [attributesArray addObject:attr1];

    KL_attributes_list_RWUser_method_initWithName_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWUser_method_initWithName_p1"];
    
    return KL_attributes_list_RWUser_method_initWithName_p1;
}

+ (NSArray *)KL_attributes_RWPersisting_method_saveWithOptions_p1 {
    NSMutableArray *KL_attributes_list_RWPersisting_method_saveWithOptions_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_RWPersisting_method_saveWithOptions_p1"];
    if (KL_attributes_list_RWPersisting_method_saveWithOptions_p1 != nil) {
        return KL_attributes_list_RWPersisting_method_saveWithOptions_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWIgnored *attr1 = [[RWIgnored alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_RWPersisting_method_saveWithOptions_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_RWPersisting_method_saveWithOptions_p1"];
    
    return KL_attributes_list_RWPersisting_method_saveWithOptions_p1;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesRWUserFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLRWUserFactoriesForMethods"];
    if (attributesRWUserFactoriesForMethodsDict != nil) {
        return attributesRWUserFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLRWUserFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWUser_method_initWithName_p1)] forKey:@"initWithName:"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_RWPersisting_method_saveWithOptions_p1)] forKey:@"saveWithOptions:"];
    attributesRWUserFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesRWUserFactoriesForMethodsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_RWUser = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_RWUser"];
    if (KL_attributes_list__class_RWUser != nil) {
        return KL_attributes_list__class_RWUser;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    RWJSONKey *attr1 = [[RWJSONKey alloc] init];
    attr1.key = @"user";
    [attributesArray addObject:attr1];

    KL_attributes_list__class_RWUser = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_RWUser"];
    
    return KL_attributes_list__class_RWUser;
}

#pragma mark - 

@end
