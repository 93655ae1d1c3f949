#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "KDSerializable.h"
#import "KDOrder.h"
#import "KDPerson.h"
#import <KELP/KELPCore.h>
 
@interface KDOrder(KLAttribute)
 
@end
 
@implementation KDOrder(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_KDOrder_property_customer {
    NSMutableArray *KL_attributes_list_KDOrder_property_customer = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDOrder_property_customer"];
    if (KL_attributes_list_KDOrder_property_customer != nil) {
        return KL_attributes_list_KDOrder_property_customer;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    JSONKeyAttribute *attr1 = [[JSONKeyAttribute alloc] init];
    attr1.key = @"customer";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDOrder_property_customer = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDOrder_property_customer"];
    
    return KL_attributes_list_KDOrder_property_customer;
}

+ (NSArray *)KL_attributes_KDOrder_property_state {
    NSMutableArray *KL_attributes_list_KDOrder_property_state = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDOrder_property_state"];
    if (KL_attributes_list_KDOrder_property_state != nil) {
        return KL_attributes_list_KDOrder_property_state;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    EnumValuesAttribute *attr1 = [[EnumValuesAttribute alloc] init];
    attr1.values = @[@"draft", @"paid", @"shipped"];
    attr1.defaultValue = @(KDOrderStateDraft);
    [attributesArray addObject:attr1];

    KL_attributes_list_KDOrder_property_state = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDOrder_property_state"];
    
    return KL_attributes_list_KDOrder_property_state;
}

+ (NSArray *)KL_attributes_KDOrder_property_itemCodes {
    NSMutableArray *KL_attributes_list_KDOrder_property_itemCodes = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDOrder_property_itemCodes"];
    if (KL_attributes_list_KDOrder_property_itemCodes != nil) {
        return KL_attributes_list_KDOrder_property_itemCodes;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    ValidationRangeAttribute *attr1 = [[ValidationRangeAttribute alloc] init];
    attr1.range = NSMakeRange(0, (NSUInteger)(1000 * (1 + 1)));
    [attributesArray addObject:attr1];

    KL_attributes_list_KDOrder_property_itemCodes = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDOrder_property_itemCodes"];
    
    return KL_attributes_list_KDOrder_property_itemCodes;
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
    NSMutableDictionary *attributesKDOrderFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDOrderFactoriesForProperties"];
    if (attributesKDOrderFactoriesForPropertiesDict != nil) {
        return attributesKDOrderFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDOrderFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDOrder_property_customer)] forKey:@"customer"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDOrder_property_state)] forKey:@"state"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDOrder_property_itemCodes)] forKey:@"itemCodes"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDSerializable_property_identifier)] forKey:@"identifier"];
    attributesKDOrderFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesKDOrderFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_KDOrder_method_orderDidChange_p1 {
    NSMutableArray *KL_attributes_list_KDOrder_method_orderDidChange_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDOrder_method_orderDidChange_p1"];
    if (KL_attributes_list_KDOrder_method_orderDidChange_p1 != nil) {
        return KL_attributes_list_KDOrder_method_orderDidChange_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    ObserverAttribute *attr1 = [[ObserverAttribute alloc] init];
    attr1.keyPaths = @[@"state", @"customer.name"];
    attr1.handler = ^(KDOrder *order, NSString *keyPath) { NSLog(@"%@ changed: %@", keyPath, order); };
    [attributesArray addObject:attr1];

    KL_attributes_list_KDOrder_method_orderDidChange_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDOrder_method_orderDidChange_p1"];
    
    return KL_attributes_list_KDOrder_method_orderDidChange_p1;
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
    NSMutableDictionary *attributesKDOrderFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDOrderFactoriesForMethods"];
    if (attributesKDOrderFactoriesForMethodsDict != nil) {
        return attributesKDOrderFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDOrderFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDOrder_method_orderDidChange_p1)] forKey:@"orderDidChange:"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDSerializable_method_dictionaryRepresentation_p0)] forKey:@"dictionaryRepresentation"];
    attributesKDOrderFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesKDOrderFactoriesForMethodsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_KDOrder = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_KDOrder"];
    if (KL_attributes_list__class_KDOrder != nil) {
        return KL_attributes_list__class_KDOrder;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    SerializableAttribute *attr1 = [[SerializableAttribute alloc] init];
    attr1.version = 2;
    attr1.format = @"json";
    [attributesArray addObject:attr1];

    KL_attributes_list__class_KDOrder = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_KDOrder"];
    
    return KL_attributes_list__class_KDOrder;
}

#pragma mark - 

@end
