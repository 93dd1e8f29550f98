-- The delivery agenda reads the operations waiting for delivery (stock
-- movement kind 4) and those delivered today (kind 6 by the moment they
-- were duplicated); a loading order reads its items by the order.
create index IX_MOV_NF_COMERCIO_TP_MOV_DUP on MOV_NF_COMERCIO (ID_TP_MOV_ESTOQUE, DH_DUPLICADO);
create index IX_MOV_NF_COMERCIO_ITEM_ORDEM on MOV_NF_COMERCIO_ITEM (ID_ORDEM_CARREGAMENTO);
