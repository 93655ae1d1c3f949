#import <Foundation/Foundation.h>
#import "RTAttributes.h"

// Implemented where the generator does not read (driver/RTHeaderOnly.m).
KL_ATTRIBUTE(RTRequiredAttribute)
@interface RTHeaderOnly : NSObject {
    NSString *_path;
}

KL_ATTRIBUTE(RTKeyAttribute, key = @"path")
@property (nonatomic, copy) NSString *path;

@end
