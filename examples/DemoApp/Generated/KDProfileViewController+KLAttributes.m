#import <UIKit/UIKit.h>
#import <KELP/KELPCore.h>
#import "KDProfileViewController.h"
#import "KDPerson.h"
#import <KELP/KELPCore.h>
#import <KELP/KELPCore.h>
 
@interface KDProfileViewController(KLAttribute)
 
@end
 
@implementation KDProfileViewController(KLAttribute)
 
#pragma mark - Fill Attributes generated code (Ivars section)

+ (NSArray *)KL_attributes_KDProfileViewController_ivar__nameLabel {
    NSMutableArray *KL_attributes_list_KDProfileViewController_ivar__nameLabel = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDProfileViewController_ivar__nameLabel"];
    if (KL_attributes_list_KDProfileViewController_ivar__nameLabel != nil) {
        return KL_attributes_list_KDProfileViewController_ivar__nameLabel;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    OutletAttribute *attr1 = [[OutletAttribute alloc] init];
    attr1.required = YES;
    [attributesArray addObject:attr1];

    KL_attributes_list_KDProfileViewController_ivar__nameLabel = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDProfileViewController_ivar__nameLabel"];
    
    return KL_attributes_list_KDProfileViewController_ivar__nameLabel;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForIvars {
    NSMutableDictionary *attributesKDProfileViewControllerFactoriesForIvarsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDProfileViewControllerFactoriesForIvars"];
    if (attributesKDProfileViewControllerFactoriesForIvarsDict != nil) {
        return attributesKDProfileViewControllerFactoriesForIvarsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForIvars] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDProfileViewControllerFactoriesForIvars"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDProfileViewController_ivar__nameLabel)] forKey:@"_nameLabel"];
    attributesKDProfileViewControllerFactoriesForIvarsDict = dictionaryHolder;  
    
    return attributesKDProfileViewControllerFactoriesForIvarsDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Properties section)

+ (NSArray *)KL_attributes_KDProfileViewController_property_person {
    NSMutableArray *KL_attributes_list_KDProfileViewController_property_person = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDProfileViewController_property_person"];
    if (KL_attributes_list_KDProfileViewController_property_person != nil) {
        return KL_attributes_list_KDProfileViewController_property_person;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    InjectAttribute *attr1 = [[InjectAttribute alloc] init];
    attr1.provider = @"KDPersonStore";
    attr1.selector = @selector(currentPerson);
    [attributesArray addObject:attr1];

    KL_attributes_list_KDProfileViewController_property_person = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDProfileViewController_property_person"];
    
    return KL_attributes_list_KDProfileViewController_property_person;
}

+ (NSArray *)KL_attributes_KDProfileViewController_property_scrollOffset {
    NSMutableArray *KL_attributes_list_KDProfileViewController_property_scrollOffset = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDProfileViewController_property_scrollOffset"];
    if (KL_attributes_list_KDProfileViewController_property_scrollOffset != nil) {
        return KL_attributes_list_KDProfileViewController_property_scrollOffset;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    StateRestorationAttribute *attr1 = [[StateRestorationAttribute alloc] init];
    attr1.key = @"profile.scroll";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDProfileViewController_property_scrollOffset = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDProfileViewController_property_scrollOffset"];
    
    return KL_attributes_list_KDProfileViewController_property_scrollOffset;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *attributesKDProfileViewControllerFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDProfileViewControllerFactoriesForProperties"];
    if (attributesKDProfileViewControllerFactoriesForPropertiesDict != nil) {
        return attributesKDProfileViewControllerFactoriesForPropertiesDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDProfileViewControllerFactoriesForProperties"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDProfileViewController_property_person)] forKey:@"person"];
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDProfileViewController_property_scrollOffset)] forKey:@"scrollOffset"];
    attributesKDProfileViewControllerFactoriesForPropertiesDict = dictionaryHolder;  
    
    return attributesKDProfileViewControllerFactoriesForPropertiesDict;
}


#pragma mark - 

#pragma mark - Fill Attributes generated code (Methods section)

+ (NSArray *)KL_attributes_KDProfileViewController_method_editTapped_p1 {
    NSMutableArray *KL_attributes_list_KDProfileViewController_method_editTapped_p1 = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_KDProfileViewController_method_editTapped_p1"];
    if (KL_attributes_list_KDProfileViewController_method_editTapped_p1 != nil) {
        return KL_attributes_list_KDProfileViewController_method_editTapped_p1;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    
    ActionAttribute *attr1 = [[ActionAttribute alloc] init];
    attr1.title = @"Edit";
    attr1.shortcut = @"e";
    [attributesArray addObject:attr1];

    KL_attributes_list_KDProfileViewController_method_editTapped_p1 = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_KDProfileViewController_method_editTapped_p1"];
    
    return KL_attributes_list_KDProfileViewController_method_editTapped_p1;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    NSMutableDictionary *attributesKDProfileViewControllerFactoriesForMethodsDict = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLKDProfileViewControllerFactoriesForMethods"];
    if (attributesKDProfileViewControllerFactoriesForMethodsDict != nil) {
        return attributesKDProfileViewControllerFactoriesForMethodsDict;
    }
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForMethods] mutableCopy];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLKDProfileViewControllerFactoriesForMethods"];
    }
    
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_KDProfileViewController_method_editTapped_p1)] forKey:@"editTapped:"];
    attributesKDProfileViewControllerFactoriesForMethodsDict = dictionaryHolder;  
    
    return attributesKDProfileViewControllerFactoriesForMethodsDict;
}


#pragma mark - 

@end
