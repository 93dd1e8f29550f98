#include "reports/UnRelParticipacaoFornecedores.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnParticipacaoProprietarios.h"
#include "reports/UnPlanilhaPagamentoRoyalties.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QSet>
#include <memory>
#include <stdexcept>

namespace reports::participacao_fornecedores {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
namespace wb = platform::workbook;
namespace part = reports::participacao;

QString NomePlanilhaParticipacao(const QString& proprietario, const QString& produto)
{
    return QStringLiteral("Participação de ") + royalties::ParteNomeArquivo(proprietario, 100) + QStringLiteral(" em ")
           + royalties::ParteNomeArquivo(produto, 100) + QStringLiteral(".xlsx");
}

namespace {

struct Formatos {
    wb::CellFormat titulo, negrito, valor, valorNegrito, parcela, parcelaNegrito, data, percentual, percentualNegrito;
    Formatos()
    {
        titulo.bold = true;
        titulo.fontSize = 16;
        negrito.bold = true;
        valor.numberFormat = wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"));
        valorNegrito = valor;
        valorNegrito.bold = true;
        parcela.numberFormat = wb::maskFormatCode(QStringLiteral("#.##0,0000;\\(#.##0,0000\\)"));
        parcelaNegrito = parcela;
        parcelaNegrito.bold = true;
        data.numberFormat = QStringLiteral("dd/mm/yyyy");
        percentual.numberFormat = wb::maskFormatCode(QStringLiteral("##0,00"));
        percentualNegrito = percentual;
        percentualNegrito.bold = true;
    }
};

// One workbook being written: an owner and a product.
class Planilha {
public:
    Planilha(Transaction& tr, const QString& pasta, const FiltroParticipacaoFornecedores& filtro, int fornecedor, int produto,
             QSet<QString>& usados)
        : tr_(tr), fornecedor_(fornecedor), produto_(produto)
    {
        const QString nomeDono =
            platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                                            {{QStringLiteral("id"), fornecedor}}, QString())
                .trimmed();
        Rows p = platform::db::open(tr, QStringLiteral("select nm_produto, ds_unidade from cad_produto where id_produto = :id"),
                                    {{QStringLiteral("id"), produto}});
        const QString nomeProduto = p.eof() ? QString() : p[0].asString().trimmed();
        const QString unidade = p.eof() ? QString() : p[1].asString().trimmed();
        // Regra: the statement of the participation update.
        Rows r = platform::db::open(
            tr,
            QStringLiteral("select tot.cd_opcao_tabela, cp.po_participacao_fixa, cp.po_participacao_por1, cp.po_participacao_min, "
                           "cp.po_participacao_max from cad_produto cp left join tab_opcao_tabela tot on "
                           "(tot.id_opcao_tabela = cp.id_tp_participacao) where cp.id_produto = :id"),
            {{QStringLiteral("id"), produto}});
        if (!r.eof()) {
            regra_.tipo = part::TipoPorCodigo(r[0].asString());
            regra_.fixa = r[1].asDecimal();
            regra_.por1 = r[2].asDecimal();
            if (!r[3].isNull())
                regra_.minimo = r[3].asDecimal();
            if (!r[4].isNull())
                regra_.maximo = r[4].asDecimal();
        }

        QString nome = NomePlanilhaParticipacao(nomeDono, nomeProduto);
        if (usados.contains(nome.toLower()))
            nome.insert(nome.size() - 5, QStringLiteral(" - %1-%2").arg(fornecedor).arg(produto));
        usados.insert(nome.toLower());
        caminho_ = QDir(pasta).filePath(nome);
        writer_ = std::make_unique<wb::Writer>(caminho_);
        folha_ = &writer_->addSheet(QStringLiteral("Plan1"));

        folha_->writeText(0, 0, QStringLiteral("Relatório de Participação de Fornecedores"), f_.titulo);
        int linha = 1;
        const auto periodo = [&](const char* rotulo, const Periodo& p) {
            folha_->writeText(linha, 0, QString::fromUtf8(rotulo), f_.negrito);
            folha_->writeText(linha, 1,
                              p.inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
                                  + p.final.toString(QStringLiteral("dd/MM/yyyy")));
            ++linha;
        };
        if (filtro.recebimento)
            periodo("Recebimento de:", *filtro.recebimento);
        if (filtro.emissao)
            periodo("Emissão de:", *filtro.emissao);
        folha_->writeText(linha, 0, QStringLiteral("Fornecedor:"), f_.negrito);
        folha_->writeText(linha++, 1, nomeDono);
        folha_->writeText(linha, 0, QStringLiteral("Produto:"), f_.negrito);
        folha_->writeText(linha++, 1, nomeProduto);
        ++linha;
        const QStringList titulos{QStringLiteral("No Duplicata"),   QStringLiteral("Cliente"),        QStringLiteral("Valor Faturado"),
                                  QStringLiteral("Data Venda"),     QStringLiteral("Data Vencto"),    QStringLiteral("Data Recebto"),
                                  QStringLiteral("Valor Recebido"), unidade + QStringLiteral("/Parcela"), QStringLiteral("Preço Médio"),
                                  QStringLiteral("% Participação"), QStringLiteral("Valor Participação")};
        for (int c = 0; c < titulos.size(); ++c)
            folha_->writeText(linha, c, titulos[c], f_.negrito);
        linha_ = linha + 1;
    }

    void linha(const Rows& r)
    {
        const int n = linha_ + 1;  // the row's number in the sheet
        folha_->writeText(linha_, 0, r["NO_DOCUMENTO"].asString().trimmed());
        folha_->writeText(linha_, 1, r["CD_PESSOA"].asString().trimmed());
        folha_->writeDecimal(linha_, 2, r["VL_TOTAL"].asDecimal(), f_.valor);
        const auto data = [&](int c, const char* campo) {
            if (!r[campo].isNull())
                folha_->writeDate(linha_, c, r[campo].asDate(), f_.data);
        };
        data(3, "DT_EMISSAO");
        data(4, "DT_VENCTO");
        data(5, "DT_BAIXA");
        const Decimal recebido = r["VL_RECEBIDO"].asDecimal();
        const Decimal parcela = r["PARCELA"].asDecimal();
        const Decimal medio =
            parcela == Decimal() ? Decimal() : shared::proportionRoundedHalfUp(recebido, Decimal::fromInt64(1), parcela, 2);
        folha_->writeDecimal(linha_, 6, recebido, f_.valor);
        folha_->writeDecimal(linha_, 7, parcela, f_.parcela);
        folha_->writeDecimal(linha_, 8, medio, f_.valor);
        double percentual = 0;
        switch (regra_.tipo) {
        case part::TipoParticipacao::Fixa:
            percentual = regra_.fixa.toDouble();
            folha_->writeDecimal(linha_, 9, regra_.fixa, f_.percentual);
            break;
        case part::TipoParticipacao::Variavel: {
            const double calculado = medio.toDouble() * regra_.por1.toDouble();
            if (regra_.minimo && calculado < regra_.minimo->toDouble()) {
                percentual = regra_.minimo->toDouble();
                folha_->writeDecimal(linha_, 9, *regra_.minimo, f_.percentual);
            } else if (regra_.maximo && calculado > regra_.maximo->toDouble()) {
                percentual = regra_.maximo->toDouble();
                folha_->writeDecimal(linha_, 9, *regra_.maximo, f_.percentual);
            } else {
                percentual = calculado;
                folha_->writeFormula(linha_, 9, QStringLiteral("=I%1*%2").arg(n).arg(regra_.por1.toSql()), calculado, f_.percentual);
            }
            break;
        }
        case part::TipoParticipacao::Nenhuma:
            folha_->writeNumber(linha_, 9, 0, f_.percentual);
            break;
        }
        const double valorParticipacao = recebido.toDouble() * (percentual / 100);
        folha_->writeFormula(linha_, 10, QStringLiteral("=G%1*(J%1/100)").arg(n), valorParticipacao, f_.valor);
        somaRecebido_ += recebido;
        somaParcela_ += parcela;
        somaParticipacao_ += valorParticipacao;
        ++linha_;
    }

    QString fecha()
    {
        const int t = linha_ + 1;  // the totals' row number
        const double recebido = somaRecebido_.toDouble();
        const double parcela = somaParcela_.toDouble();
        folha_->writeText(linha_, 5, QStringLiteral("Total:"), f_.negrito);
        folha_->writeFormula(linha_, 6, QStringLiteral("=SUM(G6:G%1)").arg(t - 1), recebido, f_.valorNegrito);
        folha_->writeFormula(linha_, 7, QStringLiteral("=SUM(H6:H%1)").arg(t - 1), parcela, f_.parcelaNegrito);
        folha_->writeFormula(linha_, 8, QStringLiteral("=IF(H%1=0,0,G%1/H%1)").arg(t), parcela == 0 ? 0 : recebido / parcela,
                             f_.valorNegrito);
        folha_->writeFormula(linha_, 10, QStringLiteral("=SUM(K6:K%1)").arg(t - 1), somaParticipacao_, f_.valorNegrito);
        const Decimal share = platform::db::scalarOr<Decimal>(
            tr_,
            QStringLiteral("select first 1 po_participacao from tab_produto_fornecedor where id_produto = :produto "
                           "and id_fornecedor = :fornecedor order by id_produto_fornecedor"),
            {{QStringLiteral("produto"), produto_}, {QStringLiteral("fornecedor"), fornecedor_}}, Decimal());
        folha_->writeText(linha_ + 1, 0, QStringLiteral("Participação do Fornecedor"), f_.negrito);
        folha_->writeDecimal(linha_ + 1, 1, share, f_.percentualNegrito);
        folha_->writeText(linha_ + 1, 2, QStringLiteral("%"));
        folha_->writeText(linha_ + 2, 0, QStringLiteral("Valor da Participação"), f_.negrito);
        folha_->writeFormula(linha_ + 2, 1, QStringLiteral("=(K%1*(B%2/100))").arg(t).arg(t + 1),
                             somaParticipacao_ * (share.toDouble() / 100), f_.valorNegrito);
        folha_->fitColumns();
        writer_->close();
        return caminho_;
    }

    int fornecedor() const { return fornecedor_; }
    int produto() const { return produto_; }

private:
    Transaction& tr_;
    int fornecedor_, produto_;
    Formatos f_;
    part::RegraParticipacao regra_;
    QString caminho_;
    std::unique_ptr<wb::Writer> writer_;
    wb::Sheet* folha_ = nullptr;
    int linha_ = 0;  // the next data row, from 0
    Decimal somaRecebido_, somaParcela_;
    double somaParticipacao_ = 0;
};

}  // namespace

ResultadoParticipacaoFornecedores GeraPlanilhasParticipacaoFornecedores(Transaction& tr, const FiltroParticipacaoFornecedores& filtro,
                                                                        const QString& pastaPrograma,
                                                                        const ProgressoParticipacao& progresso)
{
    ResultadoParticipacaoFornecedores res;
    platform::db::Params params;
    QString condicao;
    if (filtro.idFornecedor != 0) {
        condicao += QStringLiteral(" and tpf.id_fornecedor = :fornecedor");
        params.push_back({QStringLiteral("fornecedor"), filtro.idFornecedor});
    }
    if (filtro.idProduto != 0) {
        condicao += QStringLiteral(" and mci.id_produto = :produto");
        params.push_back({QStringLiteral("produto"), filtro.idProduto});
    }
    const auto periodo = [&](const std::optional<Periodo>& p, const char* coluna, const char* nome) {
        if (!p)
            return;
        const QString n = QString::fromLatin1(nome);
        condicao += QStringLiteral(" and %1 between :%2i and :%2f").arg(QLatin1String(coluna), n);
        params.push_back({n + QStringLiteral("i"), p->inicial});
        params.push_back({n + QStringLiteral("f"), p->final});
    };
    periodo(filtro.recebimento, "mf.dt_baixa", "baixa");
    periodo(filtro.emissao, "mf.dt_emissao", "emissao");
    periodo(filtro.vencimento, "mf.dt_vencto", "vencto");

    Rows r = platform::db::stream(
        tr,
        QStringLiteral(
            "select tpf.id_fornecedor, mci.id_produto, cli.cd_pessoa, mci.vl_total, mf.dt_emissao, mf.dt_baixa, mf.dt_vencto, "
            "mf.no_documento, mci.qt_produto, "
            "coalesce(cast((mf.vl_documento - (coalesce(mf.vl_abatimento, 0) + coalesce(mf.vl_desconto, 0) "
            "+ coalesce(mf.vl_outras_reducoes, 0) + coalesce(mf.vl_irrf, 0) + coalesce(mf.vl_pis_retido, 0) "
            "+ coalesce(mf.vl_cofins_retido, 0) + coalesce(mf.vl_cs_retido, 0))) * mci.vl_total / nullif(mc.vl_total_nf, 0) "
            "as numeric(15,4)), 0) as vl_recebido, "
            "coalesce(cast(mci.qt_produto * (mf.vl_documento / nullif(mc.vl_total_nf, 0)) as numeric(15,4)), 0) as parcela "
            "from mov_nf_comercio_item mci "
            "inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio) "
            "inner join cad_produto cp on (cp.id_produto = mci.id_produto) "
            "inner join mov_financeiro mf on (mf.id_nf_comercio = mc.id_nf_comercio) "
            "inner join tab_produto_fornecedor tpf on (tpf.id_produto = mci.id_produto) "
            "inner join cad_pessoa dono on (dono.id_pessoa = tpf.id_fornecedor) "
            "inner join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente) "
            "where mf.id_tp_mov_financ = 2 and tpf.po_participacao > 0 and mc.id_st_nf in (3, 5) "
            "and coalesce(mc.st_devolvido, 'N') <> 'S'")
            + condicao
            + QStringLiteral(" order by tpf.id_fornecedor, mci.id_produto, mc.dt_emissao, mc.id_nf_comercio, mci.id_nf_comercio_item, "
                             "mf.dt_vencto, mf.id_financeiro"),
        params);
    if (r.eof())
        return res;

    for (const QString& relativa : {QStringLiteral("Excel"), QStringLiteral("Excel/Participação de Fornecedores")}) {
        const QString caminho = QDir(pastaPrograma).filePath(relativa);
        if (!QDir().mkpath(caminho))
            throw std::runtime_error(
                (QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(caminho)).toStdString());
    }
    res.pasta = QDir(pastaPrograma).filePath(QStringLiteral("Excel/Participação de Fornecedores"));
    QSet<QString> usados;
    std::unique_ptr<Planilha> atual;
    for (; !r.eof(); r.next()) {
        const int fornecedor = r["ID_FORNECEDOR"].asInteger();
        const int produto = r["ID_PRODUTO"].asInteger();
        if (!atual || atual->fornecedor() != fornecedor || atual->produto() != produto) {
            if (atual)
                res.arquivos << atual->fecha();
            atual = std::make_unique<Planilha>(tr, res.pasta, filtro, fornecedor, produto, usados);
        }
        atual->linha(r);
        ++res.linhas;
        if (progresso)
            progresso(res.linhas);
    }
    res.arquivos << atual->fecha();
    return res;
}

}  // namespace reports::participacao_fornecedores
