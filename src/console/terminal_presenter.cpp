// The terminal presenter (being built).
namespace qv {}
