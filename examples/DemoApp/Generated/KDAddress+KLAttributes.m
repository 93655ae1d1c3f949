#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "KDAddress.h"
#import <KELP/KELPCore.h>
 
@interface KDAddress(KLAttribute)
 
@end
 
@implementation KDAddress(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_KDAddress_property_street {
    NSMutableArray *KL_attributes_list_KDAddress_property_street = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDAddress_property_street"];
    if (KL_attributes_list_KDAddress_property_street != nil) {
        return KL_attributes_list_KDAddress_property_street;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    JSONKeyAttribute *attr1 = [[JSONKeyAttribute alloc] init];
    attr1.key = @"street_line, first";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDAddress_property_street = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDAddress_property_street"];
    
    return KL_attributes_list_KDAddress_property_street;
}

+ (NSArray *)KL_attributes_KDAddress_property_postalCode {
    NSMutableArray *KL_attributes_list_KDAddress_property_postalCode = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDAddress_property_postalCode"];
    if (KL_attributes_list_KDAddress_property_postalCode != nil) {
        return KL_attributes_list_KDAddress_property_postalCode;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    
    JSONKeyAttribute *attr1 = [[JSONKeyAttribute alloc] init];
    attr1.key = @"zip";
    [attributesArray addObject:attr1];

    ValidationRangeAttribute *attr2 = [[ValidationRangeAttribute alloc] init];
    attr2.range = NSMakeRange(4, MAX(1, 6));
    attr2.message = @"A postal code has 4 to 10 characters (letters, digits)";
    [attributesArray addObject:attr2];

    KL_attributes_list_KDAddress_property_postalCode = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDAddress_property_postalCode"];
    
    return KL_attributes_list_KDAddress_property_postalCode;
}

+ (NSArray *)KL_attributes_KDAddress_property_kind {
    NSMutableArray *KL_attributes_list_KDAddress_property_kind = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDAddress_property_kind"];
    if (KL_attributes_list_KDAddress_property_kind != nil) {
        return KL_attributes_list_KDAddress_property_kind;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    EnumValuesAttribute *attr1 = [[EnumValuesAttribute alloc] init];
    attr1.values = @[@"home", @"work", @"other"];
    [attributesArray addObject:attr1];

    KL_attributes_list_KDAddress_property_kind = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDAddress_property_kind"];
    
    return KL_attributes_list_KDAddress_property_kind;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesKDAddressFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDAddressFactoriesForProperties"];
    if (attributesKDAddressFactoriesForPropertiesDict != nil) {
        return attributesKDAddressFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDAddressFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDAddress_property_street)] forKey:@"street"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDAddress_property_postalCode)] forKey:@"postalCode"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDAddress_property_kind)] forKey:@"kind"];
    attributesKDAddressFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesKDAddressFactoriesForPropertiesDict;
}


#pragma mark - 

@end
