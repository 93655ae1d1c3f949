#import <DemoKit/DemoKit.h>
#import "Foo.h"
#import <KELP/KELPCore.h>
 
@interface Foo(KLAttribute)
 
@end
 
@implementation Foo(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_Foo_property_level {
    NSMutableArray *KL_attributes_list_Foo_property_level = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_Foo_property_level"];
    if (KL_attributes_list_Foo_property_level != nil) {
        return KL_attributes_list_Foo_property_level;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    
    DemoRangeAttribute *attr1 = [[DemoRangeAttribute alloc] init];
    attr1.minimum = 0;
    attr1.maximum = 10;
    [attributesArray addObject:attr1];

    DemoLabelAttribute *attr2 = [[DemoLabelAttribute alloc] init];
    [attributesArray addObject:attr2];

    KL_attributes_list_Foo_property_level = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_Foo_property_level"];
    
    return KL_attributes_list_Foo_property_level;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesFooFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLFooFactoriesForProperties"];
    if (attributesFooFactoriesForPropertiesDict != nil) {
        return attributesFooFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLFooFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_Foo_property_level)] forKey:@"level"];
    attributesFooFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesFooFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_Foo_method_runWithValue_p1 {
    NSMutableArray *KL_attributes_list_Foo_method_runWithValue_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_Foo_method_runWithValue_p1"];
    if (KL_attributes_list_Foo_method_runWithValue_p1 != nil) {
        return KL_attributes_list_Foo_method_runWithValue_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    DemoActionAttribute *attr1 = [[DemoActionAttribute alloc] init];
    [attributesArray addObject:attr1];

    KL_attributes_list_Foo_method_runWithValue_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_Foo_method_runWithValue_p1"];
    
    return KL_attributes_list_Foo_method_runWithValue_p1;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesFooFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLFooFactoriesForMethods"];
    if (attributesFooFactoriesForMethodsDict != nil) {
        return attributesFooFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLFooFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_Foo_method_runWithValue_p1)] forKey:@"runWithValue:"];
    attributesFooFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesFooFactoriesForMethodsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Class section)

+ (NSArray *)KL_attributesForClass {
    NSMutableArray *KL_attributes_list__class_Foo = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL__class_Foo"];
    if (KL_attributes_list__class_Foo != nil) {
        return KL_attributes_list__class_Foo;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    DemoClassAttribute *attr1 = [[DemoClassAttribute alloc] init];
    attr1.title = @"Demo";
    [attributesArray addObject:attr1];

    KL_attributes_list__class_Foo = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL__class_Foo"];
    
    return KL_attributes_list__class_Foo;
}

#pragma mark - 

@end
