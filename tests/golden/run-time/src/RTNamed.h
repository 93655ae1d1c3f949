/*
 * Puts two attributes on a single protocol property, one with a value and one without.
 */
#import <Foundation/Foundation.h>
#import "RTAttributes.h"

@protocol RTNamed <NSObject>

KL_ATTRIBUTE(RTKeyAttribute, key = @"protocol_name")
KL_ATTRIBUTE(RTRequiredAttribute)
@property (nonatomic, copy) NSString *name;

@end
