#include "platform/report/Report.h"

namespace platform::report {

int Report::columnPitch() const
{
    const int n = columns < 1 ? 1 : columns;
    const int width = columnWidth > 0 ? columnWidth : (page.printableWidth() - (n - 1) * columnGap) / n;
    return width + columnGap;
}

Element* Band::element(const QString& name) const
{
    for (const auto& e : elements_)
        if (e->name.compare(name, Qt::CaseInsensitive) == 0)
            return e.get();
    return nullptr;
}

Element& Band::add(ElementKind kind, int x, int y, int w, int h)
{
    auto e = std::make_unique<Element>(kind);
    e->font = baseFont_;
    e->at(x, y, w, h);
    elements_.push_back(std::move(e));
    return *elements_.back();
}

Element& Band::addText(int x, int y, int w, int h, const QString& text)
{
    Element& e = add(ElementKind::Text, x, y, w, h);
    e.text = text;
    return e;
}

Element& Band::addField(int x, int y, int w, int h, const QString& field)
{
    Element& e = add(ElementKind::Field, x, y, w, h);
    e.field = field;
    return e;
}

Element& Band::addExpression(int x, int y, int w, int h, std::function<QVariant(const Context&)> expression)
{
    Element& e = add(ElementKind::Expression, x, y, w, h);
    e.expression = std::move(expression);
    return e;
}

Element& Band::addSum(int x, int y, int w, int h, const QString& field, int level)
{
    Element& e = add(ElementKind::Aggregate, x, y, w, h);
    e.aggregate = AggregateKind::Sum;
    e.field = field;
    e.level = level;
    return e;
}

Element& Band::addCount(int x, int y, int w, int h, int level)
{
    Element& e = add(ElementKind::Aggregate, x, y, w, h);
    e.aggregate = AggregateKind::Count;
    e.level = level;
    return e;
}

Element& Band::addSystem(int x, int y, int w, int h, SystemData data, int level)
{
    Element& e = add(ElementKind::System, x, y, w, h);
    e.system = data;
    e.level = level;
    return e;
}

Element& Band::addLine(int x, int y, int w, int h)
{
    return add(ElementKind::Line, x, y, w, h);
}

Element& Band::addFrame(int x, int y, int w, int h, const QColor& fill)
{
    Element& e = add(ElementKind::Frame, x, y, w, h);
    e.background = fill;
    return e;
}

Element& Band::addImage(int x, int y, int w, int h, const QString& field)
{
    Element& e = add(ElementKind::Image, x, y, w, h);
    e.field = field;
    return e;
}

Element& Band::addBarcode(int x, int y, int w, int h, BarcodeType type, const QString& field,
                          const QString& fixedData)
{
    Element& e = add(ElementKind::Barcode, x, y, w, h);
    e.barcode = type;
    e.field = field;
    e.text = fixedData;
    return e;
}

Report::Report()
{
    baseFont = QFont(QStringLiteral("Arial"));
    baseFont.setPointSizeF(10);
}

Band& Report::addBand(BandKind kind, int height)
{
    auto b = std::make_unique<Band>(kind, height);
    b->baseFont_ = baseFont;
    bands_.push_back(std::move(b));
    return *bands_.back();
}

Band& Report::addChild(Band& parent, int height)
{
    Band* last = &parent;
    while (last->child)
        last = last->child;
    Band& child = addBand(BandKind::Child, height);
    last->child = &child;
    return child;
}

Group& Report::addGroup(const QString& field, int headerHeight, int footerHeight)
{
    Group& g = addGroup(std::function<QVariant(const RowSource&)>(), headerHeight, footerHeight);
    g.field = field;
    return g;
}

Group& Report::addGroup(std::function<QVariant(const RowSource&)> key, int headerHeight, int footerHeight)
{
    Group g;
    g.key = std::move(key);
    g.header = &addBand(BandKind::GroupHeader, headerHeight);
    g.footer = &addBand(BandKind::GroupFooter, footerHeight);
    groups_.push_back(std::move(g));
    return groups_.back();
}

Band* Report::band(BandKind kind) const
{
    for (const auto& b : bands_)
        if (b->kind == kind)
            return b.get();
    return nullptr;
}

Element* Report::element(const QString& name) const
{
    for (const auto& b : bands_)
        if (Element* e = b->element(name))
            return e;
    return nullptr;
}

}  // namespace platform::report
