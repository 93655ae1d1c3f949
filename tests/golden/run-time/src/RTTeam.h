/*
 * Annotates an array property and adopts RTNamed, whose name property is not declared again here.
 */
#import <Foundation/Foundation.h>
#import "RTAttributes.h"
#import "RTNamed.h"

@interface RTTeam : NSObject <RTNamed> {
    NSString *_name;
    NSArray *_members;
}

KL_ATTRIBUTE(RTKeyAttribute, key = @"members")
@property (nonatomic, copy) NSArray *members;

@end
