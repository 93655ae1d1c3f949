/* Combines an enum, a generic class and a block-typed property, so that angle brackets, commas and
   parentheses nest within single declarations. */
NS_ASSUME_NONNULL_BEGIN
typedef NS_ENUM(NSInteger, Mode) { ModeA = 0, ModeB = 1 << 2 };
KL_ATTRIBUTE(GenericAttribute, type = [NSArray class])
@interface Box<__covariant ObjectType> : NSObject <NSFastEnumeration>
KL_ATTRIBUTE(ElementsAttribute)
@property (nonatomic, copy, nullable) NSArray<ObjectType> *elements;
/* The property's name, completion, stands inside its type, right after the caret, and not at the
   end. */
KL_ATTRIBUTE(Block)
@property (nonatomic, copy) void (^completion)(BOOL finished, NSDictionary<NSString *, id> *info);
- (nullable ObjectType)firstObject NS_SWIFT_NAME(first());
@end
NS_ASSUME_NONNULL_END
