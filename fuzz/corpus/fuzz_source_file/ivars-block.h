/* Annotates instance variables on both sides of @private, one annotation standing before a
   declaration of two variables. */
@interface Counter : NSObject {
    KL_ATTRIBUTE(IgnoredAttribute)
    int _count;
    @private
    KL_ATTRIBUTE(KeyAttribute, key = @"t")
    NSString *_title, *_subtitle;
    void (^_handler)(int value);
}
- (void)increment;
@end
