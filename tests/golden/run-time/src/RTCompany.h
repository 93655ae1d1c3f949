/*
 * Annotates its own property and adopts RTNamed without declaring that protocol's annotated name
 * property again.
 */
#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTNamed.h"

@interface RTCompany : NSObject <RTNamed> {
    NSString *_name;
    NSString *_ceo;
}

KL_ATTRIBUTE(RTKeyAttribute, key = @"ceo")
@property (nonatomic, copy) NSString *ceo;

@end
