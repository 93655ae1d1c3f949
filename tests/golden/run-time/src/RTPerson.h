#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTNamed.h"

// Declares the protocol's property again, with its own value for the key.
@interface RTPerson : NSObject <RTNamed> {
    NSString *_name;
}

KL_ATTRIBUTE(RTKeyAttribute, key = @"person_name")
@property (nonatomic, copy) NSString *name;

@end
