#import "RTBase.h"

// Redeclares its superclass's property with an attribute of its own.
@interface RTDerived : RTBase {
    NSString *_extra;
}

KL_ATTRIBUTE(RTKeyAttribute, key = @"derived_title")
@property (nonatomic, copy) NSString *title;

KL_ATTRIBUTE(RTRequiredAttribute)
@property (nonatomic, copy) NSString *extra;

@end
