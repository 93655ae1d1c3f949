#import "KDPerson.h"
#import "KDPerson+Display.h"
#import <KELP/KELPCore.h>
#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "KDSerializable.h"
#import <KELP/KELPCore.h>
#import "KDPerson.h"
#import "KDAddress.h"
#import <KELP/KELPCore.h>
#import <KELP/KELPCore.h>
 
@interface KDPerson(KLAttribute)
 
@end
 
@implementation KDPerson(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Ivars section)

+ (NSArray *)KL_attributes_KDPerson_ivar__cachedHash {
    NSMutableArray *KL_attributes_list_KDPerson_ivar__cachedHash = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_ivar__cachedHash"];
    if (KL_attributes_list_KDPerson_ivar__cachedHash != nil) {
        return KL_attributes_list_KDPerson_ivar__cachedHash;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    IgnoreAttribute *attr1 = [[IgnoreAttribute alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_ivar__cachedHash = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_ivar__cachedHash"];
    
    return KL_attributes_list_KDPerson_ivar__cachedHash;
}

+ (NSArray *)KL_attributes_KDPerson_ivar__nickname {
    NSMutableArray *KL_attributes_list_KDPerson_ivar__nickname = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_ivar__nickname"];
    if (KL_attributes_list_KDPerson_ivar__nickname != nil) {
        return KL_attributes_list_KDPerson_ivar__nickname;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    JSONKeyAttribute *attr1 = [[JSONKeyAttribute alloc] init];
    attr1.key = @"nick";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_ivar__nickname = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_ivar__nickname"];
    
    return KL_attributes_list_KDPerson_ivar__nickname;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForIvars {
    NSMutableDictionary *attributesKDPersonFactoriesForIvarsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDPersonFactoriesForIvars"];
    if (attributesKDPersonFactoriesForIvarsDict != nil) {
        return attributesKDPersonFactoriesForIvarsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForIvars] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDPersonFactoriesForIvars"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_ivar__cachedHash)] forKey:@"_cachedHash"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_ivar__nickname)] forKey:@"_nickname"];
    attributesKDPersonFactoriesForIvarsDict = dictionaryHolder;  
    
    return attributesKDPersonFactoriesForIvarsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_KDPerson_property_localizedTitle {
    NSMutableArray *KL_attributes_list_KDPerson_property_localizedTitle = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_property_localizedTitle"];
    if (KL_attributes_list_KDPerson_property_localizedTitle != nil) {
        return KL_attributes_list_KDPerson_property_localizedTitle;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    LocalizedAttribute *attr1 = [[LocalizedAttribute alloc] init];
    attr1.table = @"Display";
    attr1.fallback = NSLocalizedString(@"Unknown", @"placeholder, shown when empty");
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_property_localizedTitle = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_property_localizedTitle"];
    
    return KL_attributes_list_KDPerson_property_localizedTitle;
}

+ (NSArray *)KL_attributes_KDPerson_property_name {
    NSMutableArray *KL_attributes_list_KDPerson_property_name = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_property_name"];
    if (KL_attributes_list_KDPerson_property_name != nil) {
        return KL_attributes_list_KDPerson_property_name;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    
    JSONKeyAttribute *attr1 = [[JSONKeyAttribute alloc] init];
    attr1.key = @"full_name";
    [attributesArray addObject:attr1];

    ValidationRangeAttribute *attr2 = [[ValidationRangeAttribute alloc] init];
    attr2.range = NSMakeRange(1, 128);
    [attributesArray addObject:attr2];

    KL_attributes_list_KDPerson_property_name = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_property_name"];
    
    return KL_attributes_list_KDPerson_property_name;
}

+ (NSArray *)KL_attributes_KDPerson_property_address {
    NSMutableArray *KL_attributes_list_KDPerson_property_address = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_property_address"];
    if (KL_attributes_list_KDPerson_property_address != nil) {
        return KL_attributes_list_KDPerson_property_address;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    JSONKeyAttribute *attr1 = [[JSONKeyAttribute alloc] init];
    attr1.key = @"home_address";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_property_address = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_property_address"];
    
    return KL_attributes_list_KDPerson_property_address;
}

+ (NSArray *)KL_attributes_KDPerson_property_age {
    NSMutableArray *KL_attributes_list_KDPerson_property_age = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_property_age"];
    if (KL_attributes_list_KDPerson_property_age != nil) {
        return KL_attributes_list_KDPerson_property_age;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    TransformAttribute *attr1 = [[TransformAttribute alloc] init];
    attr1.transform = ^id(id value) { return @([value integerValue]); };
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_property_age = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_property_age"];
    
    return KL_attributes_list_KDPerson_property_age;
}

+ (NSArray *)KL_attributes_KDPerson_property_createdAt {
    NSMutableArray *KL_attributes_list_KDPerson_property_createdAt = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_property_createdAt"];
    if (KL_attributes_list_KDPerson_property_createdAt != nil) {
        return KL_attributes_list_KDPerson_property_createdAt;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    InternalAttribute *attr1 = [[InternalAttribute alloc] init];
    attr1.reason = @"set by the store, never by callers";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_property_createdAt = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_property_createdAt"];
    
    return KL_attributes_list_KDPerson_property_createdAt;
}

+ (NSArray *)KL_attributes_KDSerializable_property_identifier {
    NSMutableArray *KL_attributes_list_KDSerializable_property_identifier = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDSerializable_property_identifier"];
    if (KL_attributes_list_KDSerializable_property_identifier != nil) {
        return KL_attributes_list_KDSerializable_property_identifier;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    JSONKeyAttribute *attr1 = [[JSONKeyAttribute alloc] init];
    attr1.key = @"id";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDSerializable_property_identifier = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDSerializable_property_identifier"];
    
    return KL_attributes_list_KDSerializable_property_identifier;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesKDPersonFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDPersonFactoriesForProperties"];
    if (attributesKDPersonFactoriesForPropertiesDict != nil) {
        return attributesKDPersonFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDPersonFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_property_localizedTitle)] forKey:@"localizedTitle"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_property_name)] forKey:@"name"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_property_address)] forKey:@"address"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_property_age)] forKey:@"age"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_property_createdAt)] forKey:@"createdAt"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDSerializable_property_identifier)] forKey:@"identifier"];
    attributesKDPersonFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesKDPersonFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_KDPerson_method_displayName_p0 {
    NSMutableArray *KL_attributes_list_KDPerson_method_displayName_p0 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_method_displayName_p0"];
    if (KL_attributes_list_KDPerson_method_displayName_p0 != nil) {
        return KL_attributes_list_KDPerson_method_displayName_p0;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    DisplayNameAttribute *attr1 = [[DisplayNameAttribute alloc] init];
    attr1.format = @"%@ (%ld)";
    attr1.arguments = @[@"name", @"age"];
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_method_displayName_p0 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_method_displayName_p0"];
    
    return KL_attributes_list_KDPerson_method_displayName_p0;
}

+ (NSArray *)KL_attributes_KDPerson_method_greetPerson_p2 {
    NSMutableArray *KL_attributes_list_KDPerson_method_greetPerson_p2 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDPerson_method_greetPerson_p2"];
    if (KL_attributes_list_KDPerson_method_greetPerson_p2 != nil) {
        return KL_attributes_list_KDPerson_method_greetPerson_p2;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    ActionAttribute *attr1 = [[ActionAttribute alloc] init];
    attr1.title = @"Greet";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDPerson_method_greetPerson_p2 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDPerson_method_greetPerson_p2"];
    
    return KL_attributes_list_KDPerson_method_greetPerson_p2;
}

+ (NSArray *)KL_attributes_KDSerializable_method_dictionaryRepresentation_p0 {
    NSMutableArray *KL_attributes_list_KDSerializable_method_dictionaryRepresentation_p0 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDSerializable_method_dictionaryRepresentation_p0"];
    if (KL_attributes_list_KDSerializable_method_dictionaryRepresentation_p0 != nil) {
        return KL_attributes_list_KDSerializable_method_dictionaryRepresentation_p0;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    SerializerAttribute *attr1 = [[SerializerAttribute alloc] init];
    attr1.options = @{@"pretty": @YES, @"sorted": @NO};
    [attributesArray addObject:attr1];

    KL_attributes_list_KDSerializable_method_dictionaryRepresentation_p0 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDSerializable_method_dictionaryRepresentation_p0"];
    
    return KL_attributes_list_KDSerializable_method_dictionaryRepresentation_p0;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesKDPersonFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDPersonFactoriesForMethods"];
    if (attributesKDPersonFactoriesForMethodsDict != nil) {
        return attributesKDPersonFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDPersonFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_method_displayName_p0)] forKey:@"displayName"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDPerson_method_greetPerson_p2)] forKey:@"greetPerson:withText:"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDSerializable_method_dictionaryRepresentation_p0)] forKey:@"dictionaryRepresentation"];
    attributesKDPersonFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesKDPersonFactoriesForMethodsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_KDPerson = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_KDPerson"];
    if (KL_attributes_list__class_KDPerson != nil) {
        return KL_attributes_list__class_KDPerson;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    
    EntityAttribute *attr1 = [[EntityAttribute alloc] init];
    attr1.table = @"people";
    [attributesArray addObject:attr1];

    SerializableAttribute *attr2 = [[SerializableAttribute alloc] init];
    attr2.version = 2;
    attr2.format = @"json";
    [attributesArray addObject:attr2];

    KL_attributes_list__class_KDPerson = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_KDPerson"];
    
    return KL_attributes_list__class_KDPerson;
}

#pragma mark - 

@end
