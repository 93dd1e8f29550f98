#include "commercial/UnEtiquetasOperacao.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDespachoImpressao.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnValoresProduto.h"

namespace commercial {

using platform::Decimal;

namespace {

// The register's "no date": null, or the zero date a single-value read gives for it.
bool dataZero(const QDateTime& d) { return !d.isValid() || d.date() == platform::db::zeroDate(); }

}  // namespace

int ModeloEtiquetaEmbalagem(int idProduto, int idNatOperacao)
{
    const int produto = scalarOr<int>(transacaoTelas(),
                                      QStringLiteral("select cp.id_modelo_etiqueta from cad_produto cp where "
                                                     "cp.id_produto = :produto"),
                                      {{"produto", idProduto}}, 0);
    if (produto != 0)
        return produto;
    return scalarOr<int>(transacaoTelas(),
                         QStringLiteral("select nat.id_modelo_etiqueta_emb from tab_nat_operacao nat where "
                                        "nat.id_nat_operacao = :nat"),
                         {{"nat", idNatOperacao}}, 0);
}

TelaEtiqueta TelaEtiquetaEmbalagem(int modelo, int idProduto, Decimal quantidade, int idNfComercio)
{
    TelaEtiqueta t;
    if (modelo == 53 || modelo == 54 || modelo == 55) {
        t.classe = QStringLiteral("TfrmParrelEtiquetaEmbalagemMod2");
        t.propriedades.insert(QStringLiteral("iidModeloDoc"), modelo);
    } else if (modelo == 101) {
        t.classe = QStringLiteral("TfrmParrelEtiquetaEmbalagemMod2");
        t.propriedades.insert(QStringLiteral("iidModeloDoc"), modelo);
        t.propriedades.insert(QStringLiteral("edtCodigoProduto"), RetornaCdProduto(idProduto));
        t.propriedades.insert(QStringLiteral("edtNumeroLote"), RetornaLoteProduto(idProduto));
        const QDateTime validade = RetornaDataValidadeProduto(idProduto);
        if (!dataZero(validade))
            t.propriedades.insert(QStringLiteral("dtValidade"), validade.date());
        const QDateTime fabricacao = RetornaDataFabricacaoProduto(idProduto);
        if (!dataZero(fabricacao))
            t.propriedades.insert(QStringLiteral("dtfabricacao"), fabricacao.date());
        t.propriedades.insert(QStringLiteral("edtQtdeEtiqueta"), platform::formatFloat(quantidade, QString()));
        t.propriedades.insert(QStringLiteral("lblInformacao"),
                              QStringLiteral("Requer impressora de etiquetas marca Zebra, modelo ZT231 ou compatível, "
                                             "compartilhada na rede com o nome ZebraZT231"));
    } else if (modelo == 86) {
        t.classe = QStringLiteral("TfrmParrelEtiquetaEmbalagemMod3");
        const int volumes = scalarOr<int>(transacaoTelas(),
                                          QStringLiteral("select mc.no_volumes from mov_nf_comercio mc where "
                                                         "mc.id_nf_comercio = :id"),
                                          {{"id", idNfComercio}}, 0);
        t.propriedades.insert(QStringLiteral("iidModeloDoc"), modelo);
        t.propriedades.insert(QStringLiteral("iidNfComercio"), idNfComercio);
        t.propriedades.insert(QStringLiteral("mskQtdeVolumes"),
                              volumes > 0 ? QString::number(volumes) : QStringLiteral("1"));
    } else {
        t.classe = QStringLiteral("TfrmParrelEtiquetaEmbalagem");
    }
    return t;
}

TelaEtiqueta EtiquetaEmbalagem(int idNfComercio, int idNatOperacao, int idProduto, Decimal quantidade)
{
    if (idProduto == 0)
        return {};
    const int modelo = ModeloEtiquetaEmbalagem(idProduto, idNatOperacao);
    if (modelo == 0)
        platform::ui::refuse(QStringLiteral("Informe o modelo de etiqueta na tabela de Natureza de Operação ou no "
                                            "Cadastro do Produto."));
    return TelaEtiquetaEmbalagem(modelo, idProduto, quantidade, idNfComercio);
}

TelaEtiqueta EtiquetaProdutos(int idNfComercio)
{
    return {QStringLiteral("TfrmParImprimirEtiquetaProduto"),
            {{QStringLiteral("idDocumentoEtiqueta"), QString::number(idNfComercio)}}};
}

TelaEtiqueta EtiquetaTransporte(int idNfComercio)
{
    const int volumes = scalarOr<int>(transacaoTelas(),
                                      QStringLiteral("select mc.no_volumes from mov_nf_comercio mc where "
                                                     "mc.id_nf_comercio = :id"),
                                      {{"id", idNfComercio}}, 0);
    return {QStringLiteral("TfrmParametroEtiquetaTransporte"),
            {{QStringLiteral("F_IdNfComercio"), QString::number(idNfComercio)},
             {QStringLiteral("edtQuantidade"), volumes >= 1 ? volumes : 1}}};
}

bool PermiteEtiquetaEmbalagem(int idNatOperacao, int idNfComercio)
{
    const int modelo = scalarOr<int>(transacaoTelas(),
                                     QStringLiteral("select nat.id_modelo_etiqueta_emb from tab_nat_operacao nat where "
                                                    "nat.id_nat_operacao = :nat"),
                                     {{"nat", idNatOperacao}}, 0);
    if (modelo >= 1)
        return true;
    return exists(transacaoTelas(),
                  QStringLiteral("select first 1 1 from mov_nf_comercio_item mci where mci.id_nf_comercio = :id"),
                  {{"id", idNfComercio}});
}

int MargemSuperiorOS1(int idNatOperacao)
{
    // With no type the model dataset stands on its first row.
    const int margem =
        idNatOperacao != 0
            ? scalarOr<int>(transacaoTelas(),
                            QStringLiteral("select fmd.vl_margem_superior from tab_nat_operacao nat inner join "
                                           "fix_modelo_doc fmd on (fmd.id_modelo_doc = nat.id_modelo_doc) where "
                                           "nat.id_nat_operacao = :nat"),
                            {{"nat", idNatOperacao}}, 0)
            : scalarOr<int>(transacaoTelas(),
                            QStringLiteral("select first 1 fmd.vl_margem_superior from fix_modelo_doc fmd order by "
                                           "fmd.ds_modelo_doc"),
                            {}, 0);
    return margem * 4;
}

bool ImprimeModeloOS1(int idNfComercio, int idNatOperacao)
{
    QVariantMap p{{QStringLiteral("idNfComercio"), idNfComercio}};
    const int margem = MargemSuperiorOS1(idNatOperacao);
    if (margem != 0)
        p.insert(QStringLiteral("margemSuperior"), margem);
    // The program prints OS1 through the printing area's layout, which
    // answers the code ahead of this path; without it the window is told
    // not available.
    return AbreTelaOperacao(QStringLiteral("TfrmImpressaoOS1"), p, true);
}

}  // namespace commercial
