/*
 * Declares an annotated class that adopts two protocols, with one annotated property and one, age,
 * that has no annotation.
 */
#import <Foundation/Foundation.h>
#import "Entity.h"

KL_ATTRIBUTE(EntityAttribute, table = @"people")
@interface Person : Entity <Storable, NSCopying>

KL_ATTRIBUTE(JSONKeyAttribute, key = @"full_name")
@property (nonatomic, copy) NSString *name;

@property (nonatomic) NSInteger age;

@end
