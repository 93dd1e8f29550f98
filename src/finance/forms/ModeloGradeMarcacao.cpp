#include "finance/forms/ModeloGradeMarcacao.h"

#include "shared/UnNumeros.h"

using platform::Decimal;
using platform::db::FieldType;
using platform::db::MemoryTable;

namespace finance::forms {

ModeloGradeMarcacao::ModeloGradeMarcacao(MemoryTable& tabela, const std::vector<ColunaGestao>& colunas, QObject* parent)
    : QAbstractTableModel(parent), tabela_(tabela)
{
    for (const auto& c : colunas) {
        const int campo = tabela_.fieldIndex(QLatin1String(c.campo));
        colunas_.push_back({campo, QString::fromUtf8(c.titulo), tabela_.fields()[size_t(campo)].type});
    }
    marca_ = tabela_.fieldIndex(QStringLiteral("seleciona"));
    tabela_.onReset = [this] {
        beginResetModel();
        endResetModel();
    };
    tabela_.onValueChanged = [this](int linha, int coluna) {
        for (size_t c = 0; c < colunas_.size(); ++c)
            if (colunas_[c].campo == coluna)
                emit dataChanged(index(linha, int(c)), index(linha, int(c)));
    };
}

ModeloGradeMarcacao::~ModeloGradeMarcacao()
{
    tabela_.onReset = nullptr;
    tabela_.onValueChanged = nullptr;
}

int ModeloGradeMarcacao::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : tabela_.recordCount(); }

int ModeloGradeMarcacao::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : int(colunas_.size()); }

bool ModeloGradeMarcacao::colunaMarca(int coluna) const
{
    return coluna >= 0 && coluna < int(colunas_.size()) && colunas_[size_t(coluna)].campo == marca_;
}

FieldType ModeloGradeMarcacao::tipo(int coluna) const { return colunas_[size_t(coluna)].tipo; }

QVariant ModeloGradeMarcacao::data(const QModelIndex& i, int role) const
{
    if (!i.isValid())
        return {};
    const Coluna& c = colunas_[size_t(i.column())];
    const QVariant v = tabela_.valueAt(i.row(), c.campo);
    if (c.campo == marca_) {
        if (role == Qt::CheckStateRole)
            return finance::Marcado(v) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::TextAlignmentRole && (c.tipo == FieldType::Numeric || c.tipo == FieldType::Integer))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || !v.isValid() || v.isNull())
        return {};
    switch (c.tipo) {
    case FieldType::Numeric:
        return shared::formatMasked(v.value<Decimal>(), QStringLiteral("#,##0.00"));
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return v.toString();
    }
}

QVariant ModeloGradeMarcacao::headerData(int s, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < int(colunas_.size()))
        return colunas_[size_t(s)].titulo;
    return QAbstractTableModel::headerData(s, o, role);
}

}  // namespace finance::forms
