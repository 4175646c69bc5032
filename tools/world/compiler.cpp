// The world compiler library (being built).
namespace qv {}
